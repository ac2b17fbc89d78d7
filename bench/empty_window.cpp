// The least that a Qt Quick program can do, against which Tulvo's start is measured.
#include <QGuiApplication>
#include <QQuickWindow>

int main(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  QQuickWindow window;
  window.resize(1280, 800);
  window.show();
  return QGuiApplication::exec();
}
