#pragma once

#include <memory>
#include <semaphore>

namespace quorvo::service {

/// Lets only a few threads at once through a stretch of code; the others wait at its start.
class FewAtOnce {
public:
    explicit FewAtOnce(std::ptrdiff_t places) : places_(places) {}

    /// Waits for a place, which is given back when the result goes.
    [[nodiscard]] auto enter() {
        places_.acquire();
        return std::unique_ptr<FewAtOnce, Leave>(this);
    }

private:
    struct Leave {
        void operator()(FewAtOnce* stretch) const { stretch->places_.release(); }
    };

    std::counting_semaphore<> places_;
};

}  // namespace quorvo::service
