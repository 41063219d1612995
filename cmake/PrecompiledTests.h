// PrecompiledTests: the system's precompiled headers and the test framework, which every test source includes.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Precompiled.h"
