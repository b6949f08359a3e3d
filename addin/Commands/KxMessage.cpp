/*
 * Looks the manager up afresh for each message, and answers SEND_MSG_NO_MANAGER if the system, the
 * service or its expected type is missing.
 */
#include "Commands/KxMessage.h"

quarn::KxSys* GetKxSys()
{
    return quarn::KxSys::getSys();
}

quarn::KxMsgManager* GetKxMsgManager()
{
    quarn::KxSys* pSystem = GetKxSys();
    return pSystem ? dynamic_cast<quarn::KxMsgManager*>(pSystem->getService(quarn::kMsgManagerServiceId)) : nullptr;
}

unsigned long SendKxMessage(unsigned int msgId, void* wParam, void* lParam)
{
    quarn::KxMsgManager* pManager = GetKxMsgManager();
    return pManager ? pManager->SendMessage(msgId, wParam, lParam, 0) : SEND_MSG_NO_MANAGER;
}
