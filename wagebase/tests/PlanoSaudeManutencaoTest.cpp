// Health-plan maintenance: age bands of a price list and the removal of an
// employee's plan.
#include "wagebase/shared-rules/nMoxUtilPlanoSaudeExcluirFuncPlanoSaude.h"
#include "wagebase/shared-rules/nMoxUtilPlanoSaudeFaixaEtaria.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_regras {
namespace {

// Compared whole, line breaks included, so a change of wording in the rule has to be made here as
// well.
const char* const kIdadeInclusa = "Idade já inclusa em outra faixa.";
const char* const kSemValor =
    "Deve ser informado valor maior que zero para algum dos campos: \r\n"
    "Valor titular, Valor empresa titular, Valor Dependente.";

class FaixaEtaria : public BancoRegras {
 protected:
  static void Faixa(int ini, int fim, const pl::Variant& compet) {
    Inserir("OPERTPPLANOSAUDEDET",
            "CODIGOEMPRESA, CODIGOOUTEMPEMP, CODIGOTIPOPLANOSAUDE, COMPET, IDADEINICIO, IDADEFIM, VALORTITULAR",
            {1, 7, 2, compet, ini, fim, 100.0});
  }
  // Builds a fresh rule object per call, so no value carries over between cases, and returns the
  // message of ValidarDados; the cases read an empty text as accepted. The default of 150 for the
  // holder keeps the value check out of the way when only the ages matter.
  static std::string Validar(pl::TDataSetState estado, int ini, int fim, double titular = 150, double empTitular = 0,
                             double dependente = 0, double empDependente = 0, int tipo = 2) {
    TnMoxUtilPlanoSaudeFaixaEtaria util;
    util.CodigoEmpresa = 1;
    util.CodigoOutEmpEmp = 7;
    util.CodigoTipoPlanoSaude = tipo;
    util.Compet = pl::EncodeDate(2024, 1, 1);
    util.DataSetState = estado;
    util.IdadeInicio = ini;
    util.IdadeFim = fim;
    util.ValorTitular = titular;
    util.ValorEmpTitular = empTitular;
    util.ValorDependente = dependente;
    util.ValorEmpDependente = empDependente;
    return MensagemDe([&] { util.ValidarDados(); });
  }
};

TEST_P(FaixaEtaria, NovaFaixaNaoSobrepoeAsGravadas) {
  using S = pl::TDataSetState;
  // The stored bands of each case's price list, and the new band.
  struct Caso {
    std::pair<int, int> gravada;
    int ini, fim;
    const char* erro;
  } casos[] = {
      {{20, 30}, 10, 20, kIdadeInclusa},  // shared bound
      {{12, 15}, 10, 20, kIdadeInclusa},  // enclosed
      {{21, 30}, 10, 20, ""},
      {{0, 9}, 10, 20, ""},
      {{5, 12}, 10, 20, kIdadeInclusa},   // start inside
      {{15, 25}, 10, 20, kIdadeInclusa},  // end inside
      {{10, 20}, 10, 20, kIdadeInclusa},
  };
  for (const auto& c : casos) {
    pl::ExecutarSQLDireto("DELETE FROM OPERTPPLANOSAUDEDET");
    Faixa(c.gravada.first, c.gravada.second, D(2024, 1, 1));
    // Covers exactly the new band's ages but under competence 01/2023, so the accepted cases would
    // fail if the search ignored the competence. The table is emptied on each turn, which leaves
    // this row and the case's own band.
    Faixa(10, 20, D(2023, 1, 1));  // another price list
    EXPECT_EQ(Validar(S::dsInsert, c.ini, c.fim), c.erro) << c.gravada.first << "-" << c.gravada.second;
  }
  // Another plan type has its own bands; an edited band checks only values.
  EXPECT_EQ(Validar(S::dsInsert, 10, 20, 150, 0, 0, 0, 3), "");
  // The last case left 10-20 stored, so an insert of the same ages would be refused; in edit state
  // neither that overlap nor the reversed 30-5 is checked.
  EXPECT_EQ(Validar(S::dsEdit, 10, 20), "");
  EXPECT_EQ(Validar(S::dsEdit, 30, 5), "");
}

// The age rules are tried on inserts and the value rule in both states. Equal ages are refused
// like reversed ones, while -1 to 20 passes the order check and so reaches the message about
// negative ages.
TEST_P(FaixaEtaria, IdadesEValores) {
  using S = pl::TDataSetState;
  struct Caso {
    S estado;
    int ini, fim;
    double titular, empTitular, dependente, empDependente;
    std::string erro;
  } casos[] = {
      {S::dsInsert, 10, 10, 1, 0, 0, 0, "A idade final da faixa deve ser maior que a idade inicial da faixa."},
      {S::dsInsert, 30, 20, 1, 0, 0, 0, "A idade final da faixa deve ser maior que a idade inicial da faixa."},
      {S::dsInsert, -1, 20, 1, 0, 0, 0, "A idade de inicio da faixa não pode ser negativa."},
      {S::dsInsert, 0, 18, 0, 0, 0, 50, kSemValor},  // the company's dependant value does not count
      {S::dsEdit, 0, 18, 0, 0, 0, 50, kSemValor},
      {S::dsInsert, 0, 18, 0, 0, 0.01, 0, ""},
      {S::dsEdit, 0, 18, 0, 25.5, 0, 0, ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(Validar(c.estado, c.ini, c.fim, c.titular, c.empTitular, c.dependente, c.empDependente), c.erro)
        << c.ini << "-" << c.fim;
}

class ExcluirPlanoSaude : public BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    // A skip raised in the base SetUp returns only from that function, so the insertions must be
    // held back here.
    if (IsSkipped()) return;
    // Period 1 is competence 02/2024 and period 2 is 03/2024, one on each side of the limit date
    // used below.
    Inserir("PERIODOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET", {1, 1, 1, D(2024, 2, 1)});
    Inserir("PERIODOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET", {1, 2, 1, D(2024, 3, 1)});
  }
  static void Calculo(int contrato, int seq, const pl::Variant& periodo, const pl::Variant& pgto, int oper = 7) {
    Inserir("CALCULOFUNCPLANOSAUDE", "CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOOUTEMP, DATAPGTO",
            {1, contrato, seq, periodo, oper, pgto});
  }
  static void Despesa(int contrato, const pl::Variant& data) {
    Inserir("FUNCPLANOSAUDEDESPESA", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, SEQ, DATA, VALOR",
            {1, contrato, 7, D(2023, 1, 1), 1, data, 80.0});
  }
};

// A calculation is placed in time by the competence of its period when that period is registered,
// and by its payment date otherwise; it blocks the removal when that date is on or after Data.
// Expenses block by their own date.
TEST_P(ExcluirPlanoSaude, CalculosOuLancamentosAPartirDaDataImpedem) {
  Calculo(1, 1, 1, pl::Variant::Null());                      // competence 02/2024
  Calculo(2, 1, pl::Variant::Null(), D(2024, 2, 29));         // paid the day before
  Calculo(3, 1, pl::Variant::Null(), D(2024, 3, 1));          // paid on the date
  Calculo(4, 1, 2, pl::Variant::Null());                      // competence 03/2024
  Calculo(4, 2, 2, pl::Variant::Null(), 8);                   // another operator: ignored
  Despesa(5, D(2024, 3, 15));
  Despesa(6, D(2024, 2, 15));
  Calculo(7, 1, 99, D(2024, 3, 10));                          // period not registered: paid on its date
  Calculo(8, 1, 1, D(2024, 3, 10));                           // period competence rules, not the payment

  // Contract 9 has neither calculations nor expenses, the plain case of a plan that can be
  // removed.
  struct Caso {
    int contrato;
    bool bloqueia;
  } casos[] = {{1, false}, {2, false}, {3, true}, {4, true}, {5, true}, {6, false}, {7, true}, {8, false}, {9, false}};
  // One object serves all the contracts, so MsgRaise has to be emptied by each check: contract 6
  // expects no text right after contract 5 was blocked.
  TnMoxUtilPlanoSaudeExcluirFuncPlanoSaude util;
  for (const auto& c : casos) {
    util.CodigoEmpresa = 1;
    util.CodigoFuncContr = c.contrato;
    util.CodigoOutEmp = 7;
    // The added 0.6 is 14:24 of the same day. Contracts 3 and 4 stand at midnight of 1 March and
    // still block, so the time of day must be dropped before comparing.
    util.Data = pl::EncodeDate(2024, 3, 1) + 0.6;
    EXPECT_EQ(util.VerificarCalculoPosteriorPlanoSaude(), c.bloqueia) << c.contrato;
    EXPECT_EQ(util.MsgRaise,
              c.bloqueia ? "Plano de Saúde com cálculos ou lançamentos.\r\nNão é possível excluir, verifique!" : "")
        << c.contrato;
  }
}

INSTANTIATE_TEST_SUITE_P(Firebird, FaixaEtaria, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, FaixaEtaria, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(Firebird, ExcluirPlanoSaude, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ExcluirPlanoSaude, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
}  // namespace teste_regras
