/*
 * Ties a shared library's entry points to the life of one object. All lookups precede the
 * InitializeAddin call, so a missing UnInitializeAddin or OnMouseMoveEvent throws before it, and
 * m_handle then closes the library.
 */
#include "AddinLibrary.h"

#include "Platform.h"

#include <dlfcn.h>
#include <stdexcept>

namespace host {
namespace {

void* OrThrow(void* pResult)
{
    if (!pResult)
        throw std::runtime_error(dlerror());
    return pResult;
}

template <class Function>
Function* EntryPoint(void* pLibrary, const char* name)
{
    return reinterpret_cast<Function*>(OrThrow(dlsym(pLibrary, name)));
}

} // namespace

AddinLibrary::AddinLibrary(const std::string& path)
    : m_handle(OrThrow(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)), dlclose),
      m_uninitialize(EntryPoint<void()>(m_handle.get(), "UnInitializeAddin")),
      m_onMouseMove(EntryPoint<void(void*, void*)>(m_handle.get(), "OnMouseMoveEvent"))
{
    EntryPoint<void()>(m_handle.get(), "InitializeAddin")();
}

AddinLibrary::~AddinLibrary()
{
    standin::ThePlatform().actions.CancelAll();
    // Runs while the library is still loaded, because m_handle closes it only after this body.
    m_uninitialize();
}

} // namespace host
