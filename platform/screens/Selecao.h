#pragma once
// The selection data module of a plug-in: the active company, period and
// competence range its screens need (VerificaSelecao). A plug-in registers
// its selection class while it is loaded; the host confirms a selection
// through it when a run names the values on the command line.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"

namespace pl {

class TnDMSelecao : public TnComponent {
 public:
  // Sets one selection value by name (case ignored); raises EnParam for an
  // unknown name or a value of the wrong kind.
  virtual void SetarValor(std::string_view nome, std::string_view valor) = 0;
  // Checks the values given on the command line before they are confirmed
  // (the dialog offers only existing ones): raises naming one that does not
  // exist.
  virtual void ConferirValores() {}
  // Checks and publishes the selection (the confirmation of the dialog).
  virtual void DepoisConfirmacao() = 0;
  // Adjusts the host's actions to the selection just confirmed.
  virtual void HabilitarDesabilitarMenus(const TnActionList& acoes) {}
};

// The table of selection classes: one per module name. Registering a class
// for a module already present replaces it until it is removed.
void RegistrarClasseSelecao(std::string_view modulo, std::string_view classe);
void RemoverClasseSelecao(std::string_view modulo);
// Class names of the registered selection classes that exist now.
std::vector<std::string> ClassesSelecao();

// Whether a registered selection class takes the name ("CodigoEmpresa"):
// an item of that alias is filled by the selection when one is confirmed.
bool NomeDeSelecao(std::string_view nome);

// Confirms a selection through every registered selection class: values set
// in order, checked (ConferirValores), then DepoisConfirmacao and the actions
// adjusted. Raises when no class is registered or a class refuses the
// selection.
void ConfirmarSelecao(const std::vector<std::pair<std::string, std::string>>& valores,
                      const TnActionList& acoes);

// Keeps a module's selection class registered while the object lives (a
// static object of a plug-in).
class TnRegistroSelecao {
 public:
  TnRegistroSelecao(const char* modulo, const char* classe) : modulo_(modulo) {
    RegistrarClasseSelecao(modulo, classe);
  }
  ~TnRegistroSelecao() { RemoverClasseSelecao(modulo_); }
  TnRegistroSelecao(const TnRegistroSelecao&) = delete;
  TnRegistroSelecao& operator=(const TnRegistroSelecao&) = delete;

 private:
  const char* modulo_;
};

}  // namespace pl
