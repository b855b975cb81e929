#pragma once
// The field rules of the calculation-period registration: whether the user
// may edit a field of a period, from the arguments of the form's expression
// and the state of the registration module.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Variant.h"

namespace staffdesk {

enum class TnCampos { tcNenhum, tcCompet, tcTipoDctoCompl, tcDataFinalFolha, tcDataInicialFolha,
                      tcCodigoPerCalcCompl, tcDataPgto };

// The arguments of the expression, read by the field they ask about.
class TnPropriedadePeriodoCalculo {
 public:
  // Raises "Parâmetro inválido para a função externa
  // CONTROLARENABLEDPERIODOCALCULO" for a field name it does not know.
  explicit TnPropriedadePeriodoCalculo(std::vector<std::string> params);

  std::vector<std::string> FParams;
  TnCampos FCampo = TnCampos::tcNenhum;
  int FCodigoEmpresa = 0;
  pl::TDateTime FCompet = 0;
  int FCodigoPerCalculo = 0;
  std::string FDsStatus;
  std::uint8_t FTipoCalculoFolha = 0;
  int FCodigoCalculoAgrupador = 0;
  bool FCriaDm = true;
};

class TnExpressionPeriodoCalculo {
 public:
  explicit TnExpressionPeriodoCalculo(std::vector<std::string> params);
  bool HabilitaCampo() const;

  const TnPropriedadePeriodoCalculo& Propriedades() const { return *FPropriedades; }

 private:
  bool Editando() const;
  bool Flag(const char* nome) const;
  bool CadastroRetroativo() const;
  bool ExistePeriodo(int tipo) const;
  int TipoExistente() const;
  bool CompetInformada() const;

  std::unique_ptr<TnPropriedadePeriodoCalculo> FPropriedades;
  pl::TnComponent* FDmPeriodoCalculo = nullptr;  // the form's module, not owned
};

}  // namespace staffdesk
