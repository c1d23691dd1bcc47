#pragma once
#include "platform/io/TemporaryDirectory.h"

namespace testing_support {
using engine::TemporaryDirectory;
}
