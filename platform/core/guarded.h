#pragma once

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

// Handlers connected to signals run through Guarded(): an exception that a handler throws
// stops at the handler and is reported through the program's reporter (the application
// object shows it in its error box, as it does for one that leaves an event handler), so
// none unwinds through the toolkit's signal, menu or timer code, which does not support it.
//
//     connect(action, &QAction::triggered, this, Guarded(this, &TMainForm::SaveClick));
//     connect(timer, &QTimer::timeout, this, Guarded([this] { poll(); }));
//
// Like a plain connection, the handler takes the signal's first arguments, as many as it
// accepts (none, some or all).
namespace Guard {
// Called inside the catch block with the exception being handled; it may rethrow it to
// learn what it is. Whatever it throws itself is dropped.
using Reporter = void (*)();
// Installs the program's reporter; with none, the exception's text goes to the log.
void SetReporter(Reporter reporter);
// Reports the exception being handled. Call inside a catch block only.
void ReportCurrent() noexcept;
} // namespace Guard

namespace GuardDetail {
template <class F, class Tuple, std::size_t... I>
constexpr bool takesFirst(std::index_sequence<I...>)
{
    return std::is_invocable_v<F &, std::tuple_element_t<I, Tuple>...>;
}

// Calls `f` with the longest prefix of `args` that it accepts.
template <class F, class Tuple, std::size_t N = std::tuple_size_v<Tuple>>
void callWithPrefix(F &f, Tuple &&args)
{
    if constexpr (takesFirst<F, Tuple>(std::make_index_sequence<N>{})) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            std::invoke(f, std::get<I>(std::move(args))...);
        }(std::make_index_sequence<N>{});
    } else {
        static_assert(N > 0, "the handler cannot be called with the signal's arguments");
        if constexpr (N > 0)
            callWithPrefix<F, Tuple, N - 1>(f, std::move(args));
    }
}
} // namespace GuardDetail

template <class F>
auto Guarded(F handler)
{
    return [handler = std::move(handler)](auto &&...args) mutable {
        try {
            GuardDetail::callWithPrefix(handler, std::forward_as_tuple(std::forward<decltype(args)>(args)...));
        } catch (...) {
            Guard::ReportCurrent();
        }
    };
}

// A member function of `receiver` as a guarded handler. Connect it with `receiver` as the
// context, so the connection ends with the receiver.
template <class R, class M>
auto Guarded(R *receiver, M method)
{
    return Guarded([receiver, method](auto &&...args) -> decltype(std::invoke(method, receiver,
                                                                              std::forward<decltype(args)>(args)...)) {
        return std::invoke(method, receiver, std::forward<decltype(args)>(args)...);
    });
}
