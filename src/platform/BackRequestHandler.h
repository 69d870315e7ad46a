#pragma once

// A page that wants a say in back requests implements this next to QWidget. The router asks the top
// page before popping it.
class BackRequestHandler {
public:
    virtual ~BackRequestHandler() = default;
    // True when the page dealt with the request itself (for example went elsewhere), so the router must
    // not pop it; false lets the router pop the page as usual.
    virtual bool handleBackRequest() = 0;
};
