// PopupContinue and PopupContinue2: the continue offers after a puzzle loss, more moves and more time. They are
// popups with no code of their own, declared once with the others of their kind.
#pragma once

#include "ui/popups/PlainPopups.h"
