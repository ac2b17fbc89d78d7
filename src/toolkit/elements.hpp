// Everything that a view is built from.
#pragma once

#include "toolkit/content.hpp"
#include "toolkit/controls.hpp"
#include "toolkit/layout.hpp"
