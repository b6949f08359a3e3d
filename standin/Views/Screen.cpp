#include "Platform.h"

using namespace vexa;

namespace standin {
namespace {

class RibbonPage final : public IRibbonPage {
public:
    explicit RibbonPage(const wchar_t* id) : m_id(id) {}

    std::wstring GetId() const override { return m_id; }

private:
    const wchar_t* m_id;
};

} // namespace

IRibbonPage* Ribbon::GetPage(const std::wstring& pageId)
{
    static std::array pages{RibbonPage(L"homePage"), RibbonPage(L"viewPage"), RibbonPage(L"lornModifyPage"),
                            RibbonPage(L"zuFamModifyPage")};
    for (RibbonPage& page : pages) {
        if (page.GetId() == pageId)
            return &page;
    }
    return nullptr;
}

bool Ribbon::ActivatePage(const std::wstring& pageId)
{
    if (!GetPage(pageId))
        return false;
    activePageId = pageId;
    return true;
}

IRibbon* Screen::GetRibbon()
{
    return Offer(Service::Ribbon, &ribbon);
}

void Screen::DrawSnap(const ISnap* pSnap, SnapMarkerMode)
{
    snapMarker = pSnap ? std::optional(pSnap->GetSnappedPoint()) : std::nullopt;
}

} // namespace standin

using namespace standin;

IMainWindow* IMainWindow::GetMainWindow()
{
    return Offer(Service::MainWindow, &ThePlatform().screen);
}

ISnapRender* ISnapRender::Get()
{
    return Offer(Service::SnapRender, &ThePlatform().screen);
}
