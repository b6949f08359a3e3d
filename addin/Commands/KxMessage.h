// Messages to the product core. The tool sends them too, so this header must not include anything of Commands/.
#pragma once

#include "quarn/Core.h"

/// wParam: the std::vector<vexa::ElementId> about to be deleted. lParam: their vexa::IDocument.
constexpr unsigned int MSG_BEFORE_DELETE_ELEMENTS = 1002;
/// wParam: a std::tuple<vexa::IUiView*&, const vexa::Vector3d&, const vexa::ElementId&>. lParam: null.
constexpr unsigned int MSG_ELEMENT_DOUBLE_CLICKED = 1004;

/// -10000 in the core's 32 bits, however wide unsigned long is.
constexpr unsigned long SEND_MSG_NO_MANAGER = 0xFFFFD8F0;

// Either may be null. The manager can come and go, so it is not worth keeping.
quarn::KxSys* GetKxSys();
quarn::KxMsgManager* GetKxMsgManager();

/// The manager's answer, or SEND_MSG_NO_MANAGER. The parameters need only live until this returns.
unsigned long SendKxMessage(unsigned int msgId, void* wParam, void* lParam);
