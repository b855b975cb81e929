#pragma once
// A small custom consultation run by the payroll's runner over the demo data,
// unchanged on Firebird and on PostgreSQL: the contracts with a formula
// column of a payroll function, and the June calculation's events with their
// references shown through the event mask.
#include "platform/core/ClassRegistry.h"
#include "staffdesk/consultations/nMoxDPConsultaPersonalizada.h"
#include "staffdesk/tests/support/CasosConsultaEventoFerias.h"

namespace teste {

class CasosConsultaPersonalizada : public CasosConsultaEventoFerias {
 protected:
  struct TRunner {
    staffdesk::TnMoxDPConsultaPersonalizada* tela = nullptr;
    TRunner() {
      tela = dynamic_cast<staffdesk::TnMoxDPConsultaPersonalizada*>(
          pl::CriarDM("TnMoxDPConsultaPersonalizada", nullptr, "TesteConsultaPersonalizada"));
    }
    ~TRunner() { pl::DestruirDM("TnMoxDPConsultaPersonalizada", "TesteConsultaPersonalizada"); }
  };
  static std::vector<std::string> Linhas(pl::TnClientDataSet& ds, const std::vector<std::string>& campos) {
    std::vector<std::string> r;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      std::string s;
      for (const std::string& c : campos) s += (s.empty() ? "" : "|") + ds.FieldByName(c)->AsString();
      r.push_back(s);
    }
    return r;
  }
};

#define CASOS_CONSULTA_PERSONALIZADA(Fixture)                                                                 \
  TEST_F(Fixture, PersonalizadaFormulaColumnOfAPayrollFunctionAgainstTheEmissionMonth) {                     \
    TRunner r;                                                                                               \
    ASSERT_NE(r.tela, nullptr);                                                                              \
    r.tela->FConsulta.AddDM("TnMoxDMFuncContrato", "FC", pl::kTipoDMCadastro, "FUNCCONTRATO",                \
                            {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAADM", "DATADEM"},                        \
                            {"CODIGOFUNCCONTR", "DATAADM", "DATADEM"});                                       \
    r.tela->FFormulas = {{"ATIVO", "AtivoCompetAtual(DATAADM; DATADEM)"},                                    \
                         {"ANTERIOR", "AtivoCompetAnt(DATAADM; DATADEM)"}};                                  \
    r.tela->Preparar();                                                                                      \
    r.tela->Item("pDataEmissao").SetAsString("15/06/2025");                                                  \
    pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-06-30' WHERE CODIGOEMPRESA = 1 AND "  \
                          "CODIGOFUNCCONTR = 2");                                                            \
    r.tela->Executar();                                                                                      \
    const auto linhas = Linhas(*r.tela->Resultado(), {"CODIGOFUNCCONTR", "ATIVO", "ANTERIOR"});              \
    /* 2 dismissed on the month's last day is no longer active; 6, admitted on 16/06, is and was not. */    \
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), "1|1|1"), linhas.end()) << ::testing::PrintToString(linhas); \
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), "2|0|1"), linhas.end()) << ::testing::PrintToString(linhas); \
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), "6|1|0"), linhas.end()) << ::testing::PrintToString(linhas); \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, PersonalizadaReferenceShownThroughTheEventMaskOnlyAfterAnEventColumn) {                    \
    CalcularJunho();                                                                                         \
    auto rodar = [](std::vector<std::string> campos) {                                                       \
      TRunner r;                                                                                             \
      r.tela->FConsulta.AddDM("TnMoxDMCalculoEvento", "CE", pl::kTipoDMCadastro, "CALCULOEVENTO",            \
                              {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "CODIGOPERCALCULO", "CODIGOEVENTO",         \
                               "REFEREVENTO"},                                                               \
                              campos);                                                                       \
      r.tela->FConsulta.NaoCriarParametrosProcesso = true;                                                   \
      r.tela->Executar();                                                                                    \
      pl::TnClientDataSet& ds = *r.tela->Resultado();                                                        \
      std::vector<std::string> textos;                                                                       \
      for (ds.First(); !ds.Eof(); ds.Next()) textos.push_back(ds.FieldByName("REFEREVENTO")->AsString());     \
      EXPECT_EQ(ds.FieldByName("REFEREVENTO")->DataType(), pl::ftString);                                    \
      return textos;                                                                                         \
    };                                                                                                       \
    const auto com = rodar({"CODIGOFUNCCONTR", "CODIGOEVENTO", "REFEREVENTO"});                              \
    ASSERT_FALSE(com.empty());                                                                               \
    EXPECT_TRUE(std::any_of(com.begin(), com.end(), [](const std::string& t) { return !t.empty(); }))        \
        << ::testing::PrintToString(com);                                                                    \
    const auto sem = rodar({"CODIGOFUNCCONTR", "REFEREVENTO"});                                              \
    ASSERT_EQ(sem.size(), com.size());                                                                       \
    for (const std::string& t : sem) EXPECT_TRUE(t.empty()) << t;                                            \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, PersonalizadaDesignerOffersThePayrollTablesAndFunctions) {                                 \
    pl::TnPedidoExecucao p;                                                                                  \
    p.Tela = "actTnMoxDPConfiguradorConsultaPersonalizada";                                                  \
    pl::TnResultadoExecucao r = pl::ExecutarTela(p);                                                         \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    const auto tabelas = Tabela(r, "_Tabelas", {"Classe", "Grupo", "Tipo", "Caption", "Tabela"});            \
    ASSERT_EQ(tabelas.size(), 93u);                                                                          \
    EXPECT_EQ(tabelas.front(), "TnMoxDMCfgEmpresaMox|Configurações/Cadastros|Cadastro||");                   \
    EXPECT_NE(std::find(tabelas.begin(), tabelas.end(),                                                      \
                        "TnMoxDMFuncRateioDet|Históricos|Cadastro|Centro de Custo|FUNCRATEIO"), tabelas.end()); \
    EXPECT_NE(std::find(tabelas.begin(), tabelas.end(),                                                      \
                        "TnMoxDMFuncPlanoSaude|Históricos|Plano Saúde Titular|Plano de Saúde - Titular|"),   \
              tabelas.end());                                                                                \
    /* Without the old vacation provision posted to accounting: the provision in days. */                   \
    EXPECT_NE(std::find(tabelas.begin(), tabelas.end(),                                                      \
                        "TnMoxDMProvisaoFeriasEmDias|Cálculos|Cadastro|Provisão de Férias Em Dias|"), tabelas.end()); \
    EXPECT_EQ(tabelas.back(), "TnMoxDMRecebimento|Outros|Cadastro|Notas Emitidas Outras Empresas|");         \
    EXPECT_EQ(Tabela(r, "_Formulas", {"Nome"}),                                                              \
              (std::vector<std::string>{"AtivoCompetAtual", "AtivoCompetAnt", "AfastadoCompetAnterior",        \
                                        "AfastadoCompetAtual", "AfastadoDentroMes", "SemAfastamento"}));      \
  }

}  // namespace teste
