#pragma once
// Stand-ins for outside classes the screens create by name, and for the
// desktop features this platform does not offer.
//
// A plug-in declares the outside classes it creates by name:
//   PL_REGISTER_STANDIN(TnCtbDPGerarSaldoCtbIndividual);
// While no real class of that name is registered, CriarDM gives a recorder:
// a parameter screen that accepts any alias and, when run, lists the call
// and its non-empty items in the notice tree (its caller's, when given). A
// run of the host whose work was only such records ends as a step not
// available (exit 1, "CLASSE: não disponível ainda").
#include <string>
#include <string_view>

#include "platform/core/ClassRegistry.h"
#include "platform/screens/DM.h"

namespace pl {

class TnDMGravadorExterno : public TnDMDovodOroza {
 public:
  explicit TnDMGravadorExterno(std::string nomeClasse);
  const std::string& NomeClasseExterna() const { return nome_; }
  void Executar() override;
  void Configurar() override;
  bool SoRegistradaPorSubstitutos() const override { return executada_; }

 private:
  std::string nome_;
  bool executada_ = false;
};

// Registers the recorder under the name for the module that holds
// `endereco`; nothing when a class of that name is registered already.
// Returns the registration id (0 when nothing was registered).
std::uint64_t RegistrarSubstituto(std::string_view nomeClasse, const void* endereco);

namespace detail {
class __attribute__((visibility("hidden"))) TnRegistradorSubstituto {
 public:
  explicit TnRegistradorSubstituto(const char* nome) : id_(RegistrarSubstituto(nome, this)) {}
  ~TnRegistradorSubstituto() { nUnRegisterClass(id_); }
  TnRegistradorSubstituto(const TnRegistradorSubstituto&) = delete;
  TnRegistradorSubstituto& operator=(const TnRegistradorSubstituto&) = delete;

 private:
  std::uint64_t id_;
};
}  // namespace detail

// --- features of the desktop suite -----------------------------------------------

// Raises ERecursoIndisponivel naming the feature.
[[noreturn]] void RecursoIndisponivel(std::string_view recurso);

// The desktop's browser, certificate store, PIN dialog and shell are the
// interfaces of WebHost.h and DesktopServices.h.

}  // namespace pl

// Declares an outside class created by name, recorded when it is run.
#define PL_REGISTER_STANDIN(T)                                                    \
  static ::pl::detail::TnRegistradorSubstituto PL_REGISTER_CONCAT(pl_substituto_, \
                                                                  __COUNTER__) {  \
    #T                                                                            \
  }
