#include "toolkit/quick/platform.hpp"

#include <QDir>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QVulkanFunctions>
#include <QVulkanInstance>
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "base/log.hpp"
#include "toolkit/appearance.hpp"
#include "toolkit/quick/convert.hpp"

namespace toolkit::quick {
namespace {

// Always loads, so it ends the list of platforms to try: getting it means that the others failed.
constexpr const char* last_resort = "minimal";

enum class Device { None, Cpu, Gpu };

// Sets an environment variable that is not set, and keeps it from the programs started later.
class DefaultVariable {
public:
  DefaultVariable(const char* name, const char* value)
      : name_(name), ours_(!qEnvironmentVariableIsSet(name)) {
    if (ours_) qputenv(name, value);
  }
  DefaultVariable(const DefaultVariable&) = delete;
  DefaultVariable& operator=(const DefaultVariable&) = delete;
  ~DefaultVariable() {
    if (ours_) qunsetenv(name_);
  }

private:
  const char* name_;
  bool ours_;
};

// Drops Qt's complaints about attempts that are allowed to fail.
class Silence {
public:
  Silence() : earlier_(qInstallMessageHandler(keep_fatal)) {}
  Silence(const Silence&) = delete;
  Silence& operator=(const Silence&) = delete;
  ~Silence() { qInstallMessageHandler(earlier_); }

private:
  static void keep_fatal(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) base::log_line(message.toStdString());
  }

  QtMessageHandler earlier_;
};

QStringList platforms_to_try() {
  QStringList names = qEnvironmentVariable("QT_QPA_PLATFORM").split(';', Qt::SkipEmptyParts);
  if (!names.isEmpty()) return names;
  if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) names << "wayland";
  if (!qEnvironmentVariableIsEmpty("DISPLAY")) names << "xcb";
  return names;
}

Device probe_opengl() {
  QOpenGLContext context;
  if (!context.create()) return Device::None;
  QOffscreenSurface surface;
  surface.setFormat(context.format());
  surface.create();
  if (!context.makeCurrent(&surface)) return Device::None;
  const QByteArray name(
      reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)));
  context.doneCurrent();
  return name.contains("llvmpipe") || name.contains("softpipe") ? Device::Cpu : Device::Gpu;
}

// Of the first device, which is the one that Qt takes.
Device probe_vulkan() {
  QVulkanInstance instance;
  if (!instance.create()) return Device::None;
  std::uint32_t count = 1;
  VkPhysicalDevice device = VK_NULL_HANDLE;
  QVulkanFunctions& vulkan = *instance.functions();
  if (vulkan.vkEnumeratePhysicalDevices(instance.vkInstance(), &count, &device) < 0 || count == 0) {
    return Device::None;
  }
  VkPhysicalDeviceProperties properties;
  vulkan.vkGetPhysicalDeviceProperties(device, &properties);
  return properties.deviceType == VK_PHYSICAL_DEVICE_TYPE_CPU ? Device::Cpu : Device::Gpu;
}

// A driver that rasterises on the CPU costs three times the memory and start-up time of Qt's
// software renderer, so it is used only when asked for.
QSGRendererInterface::GraphicsApi choose_renderer() {
  using Api = QSGRendererInterface;
  if (qgetenv("QT_QUICK_BACKEND") == "software") return Api::Software;
  const QByteArray asked = qgetenv("QSG_RHI_BACKEND");
  if (asked == "opengl" && probe_opengl() != Device::None) return Api::OpenGL;
  if (asked == "vulkan" && probe_vulkan() != Device::None) return Api::Vulkan;
  if (QDir("/dev/dri", "renderD*", QDir::NoSort, QDir::System).isEmpty(QDir::System)) {
    return Api::Software;
  }
  if (probe_opengl() == Device::Gpu) return Api::OpenGL;
  return probe_vulkan() == Device::Gpu ? Api::Vulkan : Api::Software;
}

std::vector<char*> pointers_to(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

Platform::Platform(std::vector<std::string> arguments)
    : arguments_(std::move(arguments)),
      argv_(pointers_to(arguments_)),
      argc_(static_cast<int>(arguments_.size())),
      application_(argc_, argv_.data()) {}

void Platform::add_fonts(const std::vector<std::string_view>& fonts) {
  for (std::size_t index = 0; index < fonts.size(); ++index) {
    const int id = QFontDatabase::addApplicationFontFromData(borrow_bytes(fonts[index]));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (index > 0 || families.isEmpty()) continue;
    QFont usual(families.front());
    usual.setPixelSize(qRound(TextStyle().size));
    QGuiApplication::setFont(usual);
  }
}

base::Result<std::unique_ptr<Platform>> Platform::open(const std::string& application_id) {
  const QStringList names = platforms_to_try();
  if (names.isEmpty()) return base::fail("no display: neither WAYLAND_DISPLAY nor DISPLAY is set");
  const std::string tried = names.join(';').toStdString();

  // X11 takes the window class from the name, Wayland the application id from the desktop file.
  QGuiApplication::setApplicationName(QString::fromStdString(application_id));
  QGuiApplication::setDesktopFileName(QString::fromStdString(application_id));
  QLoggingCategory::setFilterRules("qt.gui.imageio*=false");

  // On X11 Qt would try GLX first, which does not reach drivers that offer only OpenGL ES.
  const DefaultVariable through_egl("QT_XCB_GL_INTEGRATION", "xcb_egl");
  const Silence silence;
  auto platform = std::make_unique<Platform>(
      std::vector<std::string>{application_id, "-platform", tried + ';' + last_resort});
  if (QGuiApplication::platformName() == last_resort) {
    return base::fail("cannot connect to the display (tried " + tried + ")");
  }
  QQuickWindow::setGraphicsApi(choose_renderer());
  return platform;
}

}  // namespace toolkit::quick
