#pragma once

#include <memory>
#include <string>

namespace host {

/// Keeps an add-in loaded for as long as it lives.
class AddinLibrary {
public:
    /// Throws std::runtime_error, with the loader's reason, if the file is not a loadable add-in.
    explicit AddinLibrary(const std::string& path);
    /// Ends all actions first, since their code may be in the library.
    ~AddinLibrary();

    void OnMouseMove() const { m_onMouseMove(nullptr, nullptr); }

private:
    std::unique_ptr<void, int (*)(void*)> m_handle;
    void (*m_uninitialize)();
    void (*m_onMouseMove)(void*, void*);
};

} // namespace host
