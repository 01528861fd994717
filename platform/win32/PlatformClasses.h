#pragma once

// The Win32 platform's classes as the contract (Platform.h) names them, and
// the compiler's check that they keep it; also the form and the components
// a window is built of. A command's sender is a TObject.
#include "Command.h"
#include "TApplication.h"
#include "TButton.h"
#include "TClipboard.h"
#include "TForm.h"
#include "TLabel.h"
#include "TLayout.h"
#include "TMemo.h"
#include "TObject.h"
#include "TPanel.h"

static_assert(lindavo::contract::MemoContract<TMemo>);
static_assert(lindavo::contract::ClipboardContract<TClipboard>);
static_assert(std::same_as<decltype(Clipboard()), TClipboard&>);
static_assert(lindavo::contract::ApplicationContract<TApplication, TObject>);
static_assert(lindavo::contract::BusyCursorContract<BusyCursor>);
static_assert(lindavo::contract::CommandContract<TObject>);
