#pragma once
// The payroll functions that formula columns of custom consultations call:
// activity and leave tests of two dates against the competence month the
// consultation runs for.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/brand/MathParser.h"
#include "platform/core/Variant.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

struct TFuncaoFolha {
  std::string Name;
  std::string Caption;
  pl::TnFuncaoFormula Funcao;
};

class TnMoxConsultaPersonalizadaFuncoes {
 public:
  TnMoxConsultaPersonalizadaFuncoes() { AfterConstruction(); }
  void AfterConstruction();

  // A function of the list has that name (case ignored).
  bool IsFunctionName(std::string_view nome) const;
  // Each function into the formula catalogue ("Caption", "Nome") and into
  // the parser, replacing a registration of the same name.
  void OnConfigurarFormulas(pl::TnClientDataSet& cdsFormulas, pl::TnMathParser& parser) const;
  // The competence month of `data`: its first and last moments.
  void SetCompetencia(pl::TDateTime data);

  const std::vector<std::unique_ptr<TFuncaoFolha>>& FFuncList() const { return funcoes_; }
  // Zero until a run sets them.
  pl::TDateTime CompetIni = 0, CompetFim = 0;

 private:
  std::vector<std::unique_ptr<TFuncaoFolha>> funcoes_;
};

// The process's one instance, shared by the designer and the runner.
TnMoxConsultaPersonalizadaFuncoes& InstanciaConsultaPersonalizadaFuncoes();

}  // namespace staffdesk
