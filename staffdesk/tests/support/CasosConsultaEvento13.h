#pragma once
// Cases of the 13th-salary events query over the demo payroll, run
// unchanged on Firebird and on PostgreSQL: a temporary period calculated by
// the engine in simulation, of which nothing may remain.
#include <set>
#include <stdexcept>

#include "staffdesk/tests/support/CasosConsultaEventoFerias.h"

namespace teste {

class CasosConsultaEvento13 : public CasosConsultaEventoFerias {
 protected:
  pl::TnResultadoExecucao Consultar13(std::vector<std::pair<std::string, std::string>> valores,
                                      std::vector<std::string> botoes = {}) {
    pedidos_.clear();
    pl::TnPedidoExecucao p;
    p.Tela = "actTnMoxDPConsultaEvento13Salario";
    p.Valores = {{"pCodigoEmpresa", "1"}, {"pCodigoTipoCalc", "21"}, {"pCompet", "12/2025"}};
    for (auto& v : valores) p.Valores.push_back(std::move(v));
    p.Botoes = std::move(botoes);
    return pl::ExecutarTela(p);
  }

  // What a 13th-salary calculation writes, period included.
  static std::vector<std::string> Rastros13() {
    std::vector<std::string> r;
    for (const char* t : {"PERIODOCALCULO", "FUNCPERCALCULO", "CALCULOEVENTO", "IMPOSTOCALCULO", "MEMORIACALCULO",
                          "CALCULOPENSAO", "CALCULORATEIO", "CALCULOEVENTODIF", "DEBITOFOLHA", "EVENTO"})
      r.push_back(std::string(t) + ":" + Linhas(std::string("SELECT COUNT(*) FROM ") + t).at(0));
    return r;
  }

  static int Proced(const std::string& evento) {
    return std::stoi(Linhas("SELECT CODIGOPROCED FROM EVENTO WHERE CODIGOEVENTO = " + evento).at(0));
  }
};

#define CASOS_CONSULTA_EVENTO_13(Fixture)                                                                     \
  TEST_F(Fixture, Evento13AllEventsLeaveTaxesOutMarkAveragesAndKeepNothing) {                                \
    CalcularJunho();                                                                                         \
    const auto antes = Rastros13();                                                                          \
    pl::TnResultadoExecucao r = Consultar13({{"pListar", "1"}, {"pDetalhar", "1"}});                         \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Rastros13(), antes);                                                                           \
    ASSERT_EQ(pedidos_.size(), 1u);                                                                          \
    EXPECT_EQ(pedidos_[0].tipo, 21);                                                                         \
    EXPECT_EQ(pedidos_[0].simulado, 3);                                                                      \
    EXPECT_EQ(pedidos_[0].inicio, Data("01/12/2025"));                                                       \
    EXPECT_EQ(pedidos_[0].fim, Data("31/12/2025"));                                                          \
    const auto func = Tabela(r, "ConsultaEvento13Salario", {"CodigoFuncContr", "Avos13", "Liquido"});        \
    ASSERT_FALSE(func.empty());                                                                              \
    const auto eventos = Tabela(r, "_MemTableEhEvento", {"CodigoEvento", "EvMedia"});                        \
    ASSERT_FALSE(eventos.empty());                                                                           \
    std::set<std::string> vistos;                                                                            \
    bool media = false, outro = false;                                                                       \
    for (const std::string& l : eventos) {                                                                   \
      const std::string ev = l.substr(0, l.find('|'));                                                       \
      const int p = Proced(ev);                                                                              \
      EXPECT_TRUE(p != 55 && p != 80 && p != 81) << l;                                                       \
      const bool ehMedia = p == 23 || p == 24 || p == 25 || p == 26 || p == 48 || p == 49 || p == 89 || p == 92; \
      EXPECT_EQ(l.substr(l.size() - 1), ehMedia ? "1" : "0") << l;                                           \
      (ehMedia ? media : outro) = true;                                                                      \
    }                                                                                                        \
    EXPECT_TRUE(outro) << ::testing::PrintToString(eventos);                                                 \
    const std::string arvore = r.Arvore.ParaTexto();                                                         \
    EXPECT_NE(arvore.find("Não são demonstrados os Eventos: INSS, IRRF e Pensão Judicial!"), std::string::npos) \
        << arvore;                                                                                           \
    EXPECT_NE(arvore.find("Processo concluído"), std::string::npos) << arvore;                               \
    EXPECT_TRUE(media) << ::testing::PrintToString(eventos);                                                 \
    /* the average of 1/7's June overtime, its months listed under the event */                            \
    const auto detalhe = Tabela(r, "_MemTableEhDetEv", {"CodigoFuncContr", "Utilizado", "CompetUtil"});      \
    EXPECT_NE(std::find(detalhe.begin(), detalhe.end(), "7|Sim|01/06/2025"), detalhe.end())                   \
        << ::testing::PrintToString(detalhe);                                                                \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, Evento13OnlyAveragesListsAverageProceduresUnmarked) {                                      \
    CalcularJunho();                                                                                         \
    pl::TnResultadoExecucao r = Consultar13({{"pListar", "0"}, {"pDetalhar", "1"}});                         \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    const auto medias = Tabela(r, "_MemTableEhEvento", {"CodigoEvento", "EvMedia"});                         \
    EXPECT_FALSE(medias.empty());                                                                            \
    /* an employee whose events are all left out gets no row: only 1/7 has an average */                    \
    EXPECT_EQ(Tabela(r, "ConsultaEvento13Salario", {"CodigoFuncContr"}), (std::vector<std::string>{"7"}));  \
    for (const std::string& l : medias) {                                                                    \
      const int p = Proced(l.substr(0, l.find('|')));                                                        \
      EXPECT_TRUE(p == 23 || p == 24 || p == 25 || p == 26 || p == 48 || p == 49 || p == 89 || p == 92) << l; \
      EXPECT_EQ(l.substr(l.size() - 2), "|0") << l;                                                          \
    }                                                                                                        \
    const std::string arvore = r.Arvore.ParaTexto();                                                         \
    EXPECT_EQ(arvore.find("Não são demonstrados"), std::string::npos) << arvore;                             \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, Evento13AFailureInsideTheRunKeepsNothing) {                                                \
    const auto antes = Rastros13();                                                                          \
    *observador_ = [](TCalculoFolha& c) -> bool {                                                            \
      EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " + \
                       std::to_string(c.CodigoPerCalculo)).at(0), "1");                                      \
      throw std::runtime_error("falha simulada no cálculo");                                                 \
    };                                                                                                       \
    pl::TnResultadoExecucao r = Consultar13({{"pListar", "1"}});                                             \
    EXPECT_EQ(r.Codigo, pl::csFalha);                                                                        \
    EXPECT_NE(r.Mensagem.find("falha simulada no cálculo"), std::string::npos) << r.Mensagem;                \
    EXPECT_EQ(Rastros13(), antes);                                                                           \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, Evento13TwelfthsComeFromTheThirteenthEventAndTheReportGetsTheTables) {                     \
    /* without its 13th event the employee still gets a row, with 0 twelfths */                             \
    pl::TnResultadoExecucao r = Consultar13({{"pListar", "1"}, {"pDetalhar", "0"}});                         \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    const auto func = Tabela(r, "ConsultaEvento13Salario", {"CodigoFuncContr", "Avos13"});                   \
    EXPECT_NE(std::find(func.begin(), func.end(), "1|12"), func.end()) << ::testing::PrintToString(func);    \
    EXPECT_NE(std::find(func.begin(), func.end(), "6|7"), func.end()) << ::testing::PrintToString(func);     \
    EXPECT_TRUE(Tabela(r, "_MemTableEhDetEv", {"CodigoEvento"}).empty());                                    \
    pl::ExecutarSQLDireto("UPDATE EVENTO SET CODIGOESTRUT = '04.02.01.02' WHERE CODIGOESTRUT = '04.02.01.01'"); \
    r = Consultar13({{"pListar", "1"}, {"pDetalhar", "0"}}, {"Avançar", "Avançar", "Avançar"});              \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    const auto semAvos = Tabela(r, "ConsultaEvento13Salario", {"CodigoFuncContr", "Avos13"});                \
    ASSERT_EQ(semAvos.size(), func.size());                                                                  \
    for (const std::string& l : semAvos) EXPECT_EQ(l.substr(l.find('|')), "|0") << l;                        \
    bool relatorio = false;                                                                                  \
    for (const std::string& a : r.Arquivos)                                                                  \
      if (a.find("nmoxRRConsultaEvento13Sal") != std::string::npos) relatorio = true;                        \
    EXPECT_TRUE(relatorio) << ::testing::PrintToString(r.Arquivos);                                          \
  }

}  // namespace teste
