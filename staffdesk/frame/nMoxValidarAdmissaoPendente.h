#pragma once
// Warns, before a payroll calculation, about contracts still open in the
// admission area (never integrated): those employees are not calculated.
#include <string>

namespace pl {
class TnDMDovodOroza;
}

namespace staffdesk {

class TnMoxValidarAdmissaoPendente {
 public:
  std::string Empresas;                          // the calculation's company filter; empty: all
  pl::TnDMDovodOroza* FormDovodOroza = nullptr;  // where the messages go

  // Adds an error and the list of pending contracts to the screen's notice
  // tree; raises nothing for them.
  void ValidarAdmissaoNaoIntegrada();
};

// The company uses the simplified eSocial layout (S-1.0 or later).
bool EhLeiauteSimplicado01_00_00(int empresa);

}  // namespace staffdesk
