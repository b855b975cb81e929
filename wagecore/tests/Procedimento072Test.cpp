// Procedure 072, the union's salary-reversion contribution, through the
// procedure harness: the month rule, the member's and non-member's rates,
// the calculation kinds and the limits.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/core/DateUtils.h"
#include "wagecore/procedures/nmoxOProced072.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using pl::EncodeDate;
using teste::THarnessProcedimento;
using teste::TValores;
using Procedimento072 = teste::TesteProcedimentos;

constexpr int kEvento = 720;
constexpr int kFuncDataAdm = 4, kFuncDescMensSind = 13, kFuncDescontaRevSal = 37;
constexpr int kSalTipoSalario = 2;
constexpr int kCfgPgtoAdmMens = 3;

// The union row: the reversion settings by name.
enum ColunaSind : int {
  snMes = 101, snTipo, snSocio, snMinSocio, snMaxSocio, snNaoSocio, snMinNaoSocio, snMaxNaoSocio
};
const std::map<int, std::string> kNomesSind = {
    {snMes, "MESREVSAL"},           {snTipo, "TIPOREVSAL"},
    {snSocio, "VALORSOCIOREVSAL"},  {snMinSocio, "VALORMINSOCIOREVSAL"},
    {snMaxSocio, "VALORMAXSOCIOREVSAL"}, {snNaoSocio, "VALORNAOSOCIOREVSAL"},
    {snMinNaoSocio, "VALORMINNAOSOCIOREVSAL"}, {snMaxNaoSocio, "VALORMAXNAOSOCIOREVSAL"}};

struct TCaso072 {
  const char* Nome;
  int MesRegra, Tipo;
  const char* Desconta;  // the employee's DescontaRevSal
  bool Socio;
  pl::TDateTime Admissao, Demissao, Compet;
  double Taxa, Minimo, Maximo;
  double Valor, Base, Referencia;
};
using Procedimento072Casos = teste::TesteProcedimentosCasos<TCaso072>;

THarnessProcedimento& Montar(THarnessProcedimento& h, const TCaso072& k) {
  h.Competencia(k.Compet);
  h.c.FDataDemFunc = k.Demissao;
  h.Evento(kEvento, "09.01.05.01", 72, 3);
  h.Funcionario({{kFuncDataAdm, pl::Variant::FromDate(k.Admissao)},
                 {kFuncDescMensSind, std::string(k.Socio ? "1" : "0")},
                 {kFuncDescontaRevSal, std::string(k.Desconta)}});
  TValores s = {{snMes, k.MesRegra}, {snTipo, k.Tipo}, {snSocio, 0.0}, {snMinSocio, 0.0}, {snMaxSocio, 0.0},
                {snNaoSocio, 0.0}, {snMinNaoSocio, 0.0}, {snMaxNaoSocio, 0.0}};
  s[k.Socio ? snSocio : snNaoSocio] = k.Taxa;
  s[k.Socio ? snMinSocio : snMinNaoSocio] = k.Minimo;
  s[k.Socio ? snMaxSocio : snMaxNaoSocio] = k.Maximo;
  h.c.curSindicato = THarnessProcedimento::CursorPosicional(121, {s}, false, kNomesSind);
  h.Total(kEvento, 1, 2000);  // value bases
  return h;
}

TEST_P(Procedimento072Casos, ReversaoSalarial) {
  const TCaso072& k = GetParam();
  THarnessProcedimento h;
  Montar(h, k);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Base, k.Base) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.Nome;
}

const pl::TDateTime kMar24 = EncodeDate(2024, 3, 1), kDez24 = EncodeDate(2024, 12, 1);
const pl::TDateTime kAdmMar21 = EncodeDate(2021, 3, 15), kAdmJan20 = EncodeDate(2020, 1, 10);

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento072Casos,
    ::testing::Values(
        // Admitted in March (another year): month rule 1 holds in March.
        TCaso072{"percentual do sócio", 1, 1, "1", true, kAdmMar21, 0, kMar24, 2, 0, 0, 40, 2000, 2},
        TCaso072{"mínimo acima do valor", 1, 1, "1", true, kAdmMar21, 0, kMar24, 2, 50, 0, 50, 2000, 2},
        TCaso072{"máximo abaixo do valor", 1, 1, "1", true, kAdmMar21, 0, kMar24, 2, 0, 30, 30, 2000, 2},
        TCaso072{"não sócio", 1, 1, "1", false, kAdmMar21, 0, kMar24, 1, 0, 0, 20, 2000, 1},
        TCaso072{"valor fixo", 1, 3, "1", true, kAdmMar21, 0, kMar24, 25, 0, 0, 25, 0, 0},
        TCaso072{"tipo desconhecido: só os limites", 1, 9, "1", true, kAdmMar21, 0, kMar24, 2, 15, 0, 15, 2000, 2},
        TCaso072{"funcionário não desconta", 1, 1, "0", true, kAdmMar21, 0, kMar24, 2, 0, 0, 0, 0, 0},
        TCaso072{"regra de mês desconhecida", 4, 1, "1", true, kAdmMar21, 0, kMar24, 2, 0, 0, 0, 0, 0},
        TCaso072{"admissão em outro mês", 1, 1, "1", true, kAdmJan20, 0, kMar24, 2, 0, 0, 0, 0, 0},
        TCaso072{"demissão no mês", 2, 1, "1", true, kAdmJan20, EncodeDate(2024, 3, 20), kMar24, 2, 0, 0, 40, 2000,
                 2},
        // The empty dismissal date is no dismissal, even in December.
        TCaso072{"sem demissão em dezembro", 2, 1, "1", true, kAdmJan20, 0, kDez24, 2, 0, 0, 0, 0, 0},
        TCaso072{"admissão e demissão no mês: uma vez", 3, 1, "1", true, EncodeDate(2024, 3, 4),
                 EncodeDate(2024, 3, 28), kMar24, 2, 0, 0, 40, 2000, 2}));

TEST_F(Procedimento072, Proced072TextosDoSocio) {
  THarnessProcedimento h;
  h.Memoria(true);
  Montar(h, {"", 1, 1, "1", true, kAdmMar21, 0, kMar24, 2, 0, 0, 40, 2000, 2});
  h.Executar(kEvento);
  TmoxOProcedBase& p = h.Procedimento(72);
  EXPECT_EQ(p.GetFormulaRefer(), "Campo Sindicato (Valor do Sócio p/ Reversão Salarial)");
  EXPECT_EQ(p.GetCalculoRefer(), "2");
  EXPECT_NE(p.GetFormulaValor().find("* Referência / 100)"), std::string::npos) << p.GetFormulaValor();
}

// Cost type 2: base / days × reference, the days by the admission in the
// month and the company's option of paying the admission month whole.
struct TCasoCusteio2 {
  const char* Nome;
  int Tipo;
  int TipoSalario;
  pl::TDateTime Admissao;
  int PgtoAdmMens;
  double Valor;
};
using ContribSindTipCust2Casos = teste::TesteProcedimentosCasos<TCasoCusteio2>;

TEST_P(ContribSindTipCust2Casos, DiasDoMes) {
  const TCasoCusteio2& k = GetParam();
  THarnessProcedimento h(k.Tipo);
  Montar(h, {"", 3, 2, "1", true, k.Admissao, 0, kMar24, 1, 0, 0, 0, 0, 0});
  h.Total(kEvento, 1, 3000);
  h.Salario({{kSalTipoSalario, k.TipoSalario}});
  h.CfgEmpresa({{kCfgPgtoAdmMens, k.PgtoAdmMens}});
  h.CargaMensal(13200);
  h.c.FCargaDiaria = 480;
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Base, 3000) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, ContribSindTipCust2Casos,
    ::testing::Values(
        // Admitted on the 20th: from the admission, counted over 30 days.
        TCasoCusteio2{"mensalista admitido no mês", tncfNormal, 1, EncodeDate(2024, 3, 20), 0, 100},
        // Paid whole from admission: 13200 / 480 = 27.5 days.
        TCasoCusteio2{"mês de admissão pago inteiro", tncfNormal, 1, EncodeDate(2024, 3, 20), 1, 109.09},
        TCasoCusteio2{"admitido antes do período", tncfNormal, 1, EncodeDate(2023, 3, 2), 1, 100},
        // By the hour, admitted before the period: the days of the month.
        TCasoCusteio2{"horista admitido antes", tncfNormal, 5, EncodeDate(2023, 3, 2), 0, 96.77},
        TCasoCusteio2{"rescisão: sempre 30", tncfRescisao, 1, EncodeDate(2024, 3, 20), 1, 100}));

}  // namespace
