#pragma once
// Convocation batch entry: the refusal groups, the date checks that stop the
// whole run, the empty address stored as nulls, and the "Simul" variant that
// links everyone and keeps nothing of a failing run.
#include "platform/core/ClassRegistry.h"
#include "platform/core/Variant.h"
#include "staffdesk/tests/support/CasosIntermitente.h"

namespace teste {

class LancLoteIntermitente : public CasosIntermitente {
 protected:
  static std::vector<std::pair<std::string, std::string>> Valores(
      std::vector<std::pair<std::string, std::string>> extra = {}) {
    std::vector<std::pair<std::string, std::string>> v = {
        {"pCodigoEmpresa", "1"},         {"pCodigoConvocacao", "1"}, {"pDataConvocacao", "20/01/2025"},
        {"pDataPgto", "10/02/2025"},     {"pSituacao", "0"},         {"pDataSituacao", "20/01/2025"},
        {"pStatus", "2"}};
    for (auto& e : extra) {
      bool achou = false;
      for (auto& x : v)
        if (x.first == e.first) x.second = e.second, achou = true;
      if (!achou) v.push_back(e);
    }
    return v;
  }
  static pl::TnResultadoExecucao Lancar(std::vector<std::pair<std::string, std::string>> extra = {}) {
    return Rodar("TnmoxDPLancLoteFuncContrIntermitente", Valores(std::move(extra)));
  }
  // Runs the "Simul" variant as the simulation drives it.
  static void LancarSimulado(const std::string& funcs) {
    auto* tela = static_cast<pl::TnDMDovodOroza*>(pl::CriarDM("TnmoxDPLancLoteFuncContrIntermitente", nullptr, "Simul"));
    struct TLiberar {
      ~TLiberar() { pl::DestruirDM("TnmoxDPLancLoteFuncContrIntermitente", "Simul"); }
    } liberar;
    for (auto& [alias, valor] : Valores({{"pCodigoFuncContr", funcs}})) tela->Item(alias).SetValue(valor);
    tela->Executar();
  }
};

// Each employee is listed under the first check he fails, once; the one who
// passes is linked with the panel's values and nulls for the empty address.
TEST_P(LancLoteIntermitente, GruposDeRecusaEVinculoDosDemais) {
  Vinculo(2, 1);
  Vinculo(2, 2);  // also in another convocation over the date: only the first group counts
  Vinculo(6, 2);
  auto r = Lancar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const struct {
    const char* grupo;
    int contrato;
  } esperados[] = {{"Funcionário já tem historico para a convocação selecionada.", 2},
                   {"Funcionário Não Possui Categoria de E-Social Adequada Para Lançar Convocação.", 3},
                   {"Funcionário Não Está Ativo Dentro do Período da Convocação Selecionada.", 4},
                   {"Data Inicial da Convocação é menor que a data de Admissão", 5},
                   {"Funcionário Com Período de Convocação já Existente.", 6}};
  for (const auto& e : esperados) {
    EXPECT_EQ(Ocorrencias(r, e.grupo), 1) << e.grupo << "\n" << Arvore(r);
    EXPECT_EQ(Ocorrencias(r, "Funcionário:  " + std::to_string(e.contrato) + " - "), 1) << Arvore(r);
  }
  EXPECT_TRUE(Tem(r, "Histórico Inserido Com Sucesso:  1 - Funcionário 1")) << Arvore(r);
  EXPECT_EQ(Contar("FUNCCONTRINTERMITENTE", "CODIGOCONVOCACAO = 1"), 2);
  auto ds = pl::ExecutarSQL(
      "SELECT SITUACAO, STATUS, DATACONVOCACAO, DATAPAGAMENTO, DATASITUACAO, HORACONVOCACAO, INDICATIVOLOCAL, "
      "CODIGOTIPOLOGRAD, CODIGOMUNIC FROM FUNCCONTRINTERMITENTE WHERE CODIGOFUNCCONTR = 1");
  ASSERT_FALSE(ds->IsEmpty());
  EXPECT_EQ(ds->Fields(0)->AsInteger(), 0);
  EXPECT_EQ(ds->Fields(1)->AsInteger(), 2);
  EXPECT_EQ(ds->Fields(2)->AsDateTime(), D(2025, 1, 20));
  EXPECT_EQ(ds->Fields(3)->AsDateTime(), D(2025, 2, 10));
  EXPECT_EQ(ds->Fields(4)->AsDateTime(), D(2025, 1, 20));
  for (int i : {5, 6, 7, 8}) EXPECT_TRUE(ds->Fields(i)->IsNull()) << ds->Fields(i)->FieldName();
}

// Terminated on the convocation's last day is still active in it.
TEST_P(LancLoteIntermitente, DemitidoNoUltimoDiaPassa) {
  Convocacao(3, D(2025, 1, 20), D(2025, 2, 5));
  auto r = Lancar({{"pCodigoConvocacao", "3"}, {"pCodigoFuncContr", "4"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Contar("FUNCCONTRINTERMITENTE", "CODIGOCONVOCACAO = 3 AND CODIGOFUNCCONTR = 4"), 1) << Arvore(r);
}

// Refused dates stop the run before anything is written, with the error in the tree.
TEST_P(LancLoteIntermitente, DatasRecusadasParamTudo) {
  const struct {
    std::vector<std::pair<std::string, std::string>> valores;
    const char* erro;
  } casos[] = {
      {{{"pDataConvocacao", "21/01/2025"}}, "Verifique a Data de Convocação."},
      {{{"pCodigoFuncContr", "5"}}, "Verifique a Data de Convocação."},  // called before his admission
      {{{"pCodigoConvocacao", "9"}}, "Verifique a Data de Convocação."},  // the company has no such convocation
      {{{"pDataPgto", "19/01/2025"}}, "Verifique a Data de Pagamento."},
  };
  for (const auto& k : casos) {
    auto r = Lancar(k.valores);
    EXPECT_EQ(r.Codigo, pl::csAbortado) << k.erro << ": " << r.Mensagem;
    EXPECT_EQ(Ocorrencias(r, k.erro), 1) << Arvore(r);
    EXPECT_EQ(Contar("FUNCCONTRINTERMITENTE"), 0);
  }
}

// The work place outside the establishment is stored as typed.
TEST_P(LancLoteIntermitente, LocalDePrestacaoFora) {
  auto r = Lancar({{"pCodigoFuncContr", "1"},
                   {"pHoraConvocacao", "08:30"},
                   {"pIndicativoLocal", "1"},
                   {"pCodigoTipoLograd", "3"},
                   {"pLogradouro", "Rua das Flores"},
                   {"pNumero", "12"},
                   {"pComplemento", " fundos "},
                   {"pCep", "01001000"},
                   {"pSiglaEstado", "SP"},
                   {"pCodigoMunic", "3550308"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  auto ds = pl::ExecutarSQL(
      "SELECT INDICATIVOLOCAL, CODIGOTIPOLOGRAD, LOGRADOURO, COMPLEMENTO, CODIGOMUNIC, HORACONVOCACAO "
      "FROM FUNCCONTRINTERMITENTE WHERE CODIGOFUNCCONTR = 1");
  ASSERT_FALSE(ds->IsEmpty());
  EXPECT_EQ(ds->Fields(0)->AsInteger(), 1);
  EXPECT_EQ(ds->Fields(1)->AsInteger(), 3);
  EXPECT_EQ(ds->Fields(2)->AsString(), "Rua das Flores");
  EXPECT_EQ(ds->Fields(3)->AsString(), "fundos");
  EXPECT_EQ(ds->Fields(4)->AsInteger(), 3550308);
  EXPECT_NEAR(ds->Fields(5)->AsFloat(), 510.0 / 1440, 1e-9);
}

// The simulation's variant links every selected employee, whatever the checks say.
TEST_P(LancLoteIntermitente, SimulVinculaTodos) {
  LancarSimulado("1,3");
  EXPECT_EQ(Contar("FUNCCONTRINTERMITENTE", "CODIGOCONVOCACAO = 1"), 2);
}

// A failing insert rolls the whole run back.
TEST_P(LancLoteIntermitente, FalhaNaGravacaoDesfazTudo) {
  Vinculo(2, 1);
  try {
    LancarSimulado("1,2");  // contract 2's link exists: its insert fails after contract 1's
    FAIL() << "sem erro";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Ocorreu um erro no momento de lançar os historicos de convocações.");
  }
  EXPECT_EQ(Contar("FUNCCONTRINTERMITENTE", "CODIGOFUNCCONTR = 1"), 0);
  EXPECT_EQ(Contar("FUNCCONTRINTERMITENTE"), 1);
}

}  // namespace teste
