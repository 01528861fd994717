#pragma once

// The Qt platform's classes as the contract (Platform.h) names them, and the
// compiler's check that they keep it. A command's sender is a QObject.
#include "Command.h"
#include "TApplication.h"
#include "TButton.h"
#include "TClipboard.h"
#include "TMemo.h"

#include <QObject>

static_assert(lindavo::contract::MemoContract<TMemo>);
static_assert(lindavo::contract::ClipboardContract<TClipboard>);
static_assert(std::same_as<decltype(Clipboard()), TClipboard&>);
static_assert(lindavo::contract::ApplicationContract<TApplication, QObject>);
static_assert(lindavo::contract::BusyCursorContract<BusyCursor>);
static_assert(lindavo::contract::CommandContract<QObject>);
