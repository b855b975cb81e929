#pragma once
// Calculation-memory lines of a termination's remunerations: the salaries of
// the months before it for the unemployment insurance, its last
// remuneration (event 13966) and the CAGED remuneration (13970, 13971).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"
#include "wagecore/results/nmoxOGravacaoRescisaoRemun.h"

namespace pl {
class TnDMMemoriaCalculo;
class TnClientDataSet;
}  // namespace pl

// The line under `pai` with that text (0: none); `pai` 0 looks at the top
// level.
int LinhaFilhaMemoria(const pl::TnDMMemoriaCalculo& mem, int pai, std::string_view texto);

// The months before the termination: at construction the headers
// "Remuneração Seguro Desemprego Antepenúltimo" and "... Penúltimo" under the
// memory's root, each with its "Base Cálculo" and its groups "Proporcional"
// and "Integral"; then a line per row counted under its month's group, and
// per month closed its "Valor" with the formula. The month before the
// termination has no header of its own: it goes under the second one.
class TnMemoriaUltimosSalarios final : public TnObservadorUltimosSalarios {
 public:
  // `eventos`: the event table (description in column 42), searched by code.
  TnMemoriaUltimosSalarios(pl::TnDMMemoriaCalculo& mem, const std::unique_ptr<pl::TnClientDataSet>& eventos);
  void Linha(int posicao, const TEventoMesRescisao& evento) override;
  void FecharMes(int posicao, double integral, double proporcional, int diasAfastamento,
                 double valor) override;

 private:
  struct TnLinhasMes {
    int Cabecalho = 0;
    int Proporcional = 0;
    int Integral = 0;
  };
  const TnLinhasMes& Mes(int posicao) const { return posicao <= 0 ? meses_[0] : meses_[1]; }

  pl::TnDMMemoriaCalculo& mem_;
  const std::unique_ptr<pl::TnClientDataSet>& eventos_;
  TnLinhasMes meses_[2];
};

// The last remuneration of the unemployment insurance (event 13966: its
// value integral, its reference proportional): the values of its base lines
// and, under "Remuneração Seguro Desemprego Último", its "Valor" with the
// integral part and the proportional one over the days of the termination.
void MemoriaUltimaRemuneracao(pl::TnDMMemoriaCalculo& mem, double integral, double proporcional,
                              int diasRescisao);

// The CAGED remuneration (13970 integral, 13971 proportional): the values of
// its base lines and, under "Remuneração Caged", its "Valor" with the
// integral part and the proportional one over the days of the period.
void MemoriaRemuneracaoCaged(pl::TnDMMemoriaCalculo& mem, double integral, double proporcional,
                             pl::TDateTime dataInicial, pl::TDateTime dataFinal);

// A row of the previous month's monthly payroll that makes the termination
// remuneration (kind 1 proportional, 2 integral).
struct TnEventoRemunRescisao {
  int CodigoEvento = 0;
  std::string Descricao;
  int Remuneracao = 0;
  double Valor = 0;
};

// The termination remuneration under "Remuneração Rescisão": "Base Cálculo"
// (kept as the memory's base line) with the groups "Integral" and
// "Proporcional" and their rows, and "Valor" (event 13969) with the formula
// over the days worked.
void MemoriaRemuneracaoRescisao(pl::TnDMMemoriaCalculo& mem,
                                const std::vector<TnEventoRemunRescisao>& eventos, int diasTrabalhados);
