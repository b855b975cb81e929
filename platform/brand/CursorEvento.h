#pragma once
// The shared cursor of the event register: description and procedure of
// every event, read once and found by code. Atualizar reads it again (a
// run that must see the register as it is now calls it first).
#include <map>
#include <string>

namespace pl {

class TnSingletonCursorEvento {
 public:
  struct TnEvento {
    std::string DescrEvento;
    int CodigoProced = 0;
  };
  static TnSingletonCursorEvento& Instancia();
  void Atualizar();
  // The event, or nullptr when the register has no such code.
  const TnEvento* Localizar(int codigoEvento);

 private:
  bool carregado_ = false;
  std::map<int, TnEvento> eventos_;
};

}  // namespace pl
