#pragma once
// Cases of the one-third vacation bonus screen over a database, run
// unchanged on Firebird and on PostgreSQL.
#include <algorithm>

#include "platform/core/ClassRegistry.h"
#include "platform/screens/DM.h"
#include "platform/screens/Painel.h"
#include "staffdesk/tests/support/BaseFeriasRecibos.h"

namespace teste {

class CasosFeriasUmTerco : public BaseFeriasRecibos {
 protected:
  void SetUp() override {
    BaseFeriasRecibos::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Evento(100, "03.01.01.01", 23);     // vacation days: reference and value
    Evento(110, "03.01.02.01", 5, 1);   // reference kind 1: reference only
    Evento(120, "03.01.03.01", 7, 2);   // value only
    Evento(150, "98.02.03");
    Evento(160, "03.01.16.01");
    Evento(170, "97.02.02");
    Evento(200, "01.05.01.01", 7, 2);   // a typed movement
    Evento(300, "03.02.50.01");         // one-third of the sold days
    Evento(386, "03.01.50.01");         // one-third of the vacation
    Evento(5020, "99.01.01.01");
    Empregado(1, 11, "Ana");
    Empregado(1, 12, "Bia");
    Empregado(1, 13, "Caio");
    Empregado(1, 14, "Duda");
    Empregado(2, 21, "Eva");
    ana_ = {1, 11, "01/01/2024", "01/07/2025", "20/07/2025", "21/07/2025", "29/06/2025"};
    Gravar(ana_);
    for (auto [ev, v, r] : {std::tuple{100, 1000.0, 20.0}, {110, 80.0, 8.0}, {120, 50.0, 0.0}, {150, 400.0, 0.0},
                            {160, 300.0, 0.0}, {170, 20.0, 0.0}, {5020, 900.0, 0.0}})
      Calculado(ana_, ev, v, r);
    Movimento(ana_, 1, 200, 1, 33);
    Movimento(ana_, 1, 100, 2, 999);  // the calculation took it: not copied
    bia_ = {1, 12, "01/01/2024", "02/07/2025", "21/07/2025", "22/07/2025", "30/06/2025"};
    Gravar(bia_);
    Calculado(bia_, 100, 1000);
    Calculado(bia_, 300, 333);
    caio_ = {1, 13, "01/01/2024", "03/07/2025", "22/07/2025", "23/07/2025", "01/07/2025"};
    Gravar(caio_);
    Calculado(caio_, 100, 1000);
    // A later receipt of Caio, paid after the bonus date.
    Gravar({1, 13, "01/01/2025", "01/12/2025", "20/12/2025", "21/12/2025", "28/11/2025"});
    duda_ = {1, 14, "01/01/2024", "04/07/2025", "23/07/2025", "24/07/2025", "02/07/2025"};
    Gravar(duda_);
    Calculado(duda_, 100, 1000);
    eva_ = {2, 21, "01/01/2024", "05/07/2025", "24/07/2025", "25/07/2025", "03/07/2025"};
    Gravar(eva_);
    Calculado(eva_, 100, 1000);
  }

  static std::vector<std::pair<std::string, std::string>> Valores(const std::string& status = "0") {
    return {{"pInicioFeriasDE", "01/07/2025"}, {"pInicioFeriasATE", "31/07/2025"}, {"pDataPgto", "01/08/2025"},
            {"pStatus", status}};
  }

  // The grid rows after Executar: "company/contract STATUS".
  std::vector<std::string> Grade(const std::string& status, std::string* notices = nullptr) {
    pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPCalculoUmTercoFeriasNormal");
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    EXPECT_NE(tela, nullptr);
    if (!tela) return {};
    for (const auto& [a, v] : Valores(status)) tela->Item(a).SetValue(v);
    tela->Executar();
    std::vector<std::string> r;
    pl::TnClientDataSet& g = *tela->nDatasource;
    for (g.First(); !g.Eof(); g.Next())
      r.push_back(pl::IntToStr(g.FieldByName("CODIGOEMPRESA")->AsInteger()) + "/" +
                  pl::IntToStr(g.FieldByName("CODIGOFUNCCONTR")->AsInteger()) + " " +
                  g.FieldByName("STATUS")->AsString());
    if (notices) *notices = tela->MsgTreeProprio().ParaTexto();
    pl::DestruirDMDefinitivo(dm);
    return r;
  }

  // Ticks the rows (company, contract, vacation start, optional payment date).
  std::string Marcar(const std::vector<std::tuple<int, int, std::string, std::string>>& linhas) {
    std::string csv = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;Aplicar;DATAPGTO\n";
    for (const auto& [e, c, inicio, pgto] : linhas)
      csv += std::to_string(e) + ";" + std::to_string(c) + ";01/01/2024;" + inicio + ";1;" + pgto + "\n";
    return Arquivo(csv);
  }

  pl::TnResultadoExecucao Rodar(const std::vector<std::tuple<int, int, std::string, std::string>>& linhas,
                                const std::string& botao, const std::string& status = "0") {
    pedidos_.clear();
    pl::TnPedidoExecucao p;
    p.Tela = "actTnmoxDPCalculoUmTercoFeriasNormal";
    p.Valores = Valores(status);
    p.Grades = {{"", Marcar(linhas)}};
    p.Botoes = {botao};
    return pl::ExecutarTela(p);
  }

  static std::vector<std::string> Recibos2() {
    return Linhas(
        "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, SEQRECIBOFERIAS, PAGAUMTERCO, DATAPGTO FROM RECIBOFERIAS "
        "WHERE SEQRECIBOFERIAS > 1 ORDER BY 1, 2");
  }

  Recibo ana_, bia_, caio_, duda_, eva_;
};

#define CASOS_FERIAS_UM_TERCO(Fixture)                                                                       \
  TEST_F(Fixture, ListsReceiptsByTheStateOfTheirThirdAndNotesTheLaterPaidOnes) {                             \
    std::string notices;                                                                                     \
    EXPECT_EQ(Grade("0", &notices),                                                                          \
              (std::vector<std::string>{"1/11 ABERTO", "1/12 PAGO", "1/14 ABERTO", "2/21 ABERTO"}));        \
    EXPECT_NE(notices.find("Funcionários não listados existe recibo de férias superior."), std::string::npos) \
        << notices;                                                                                          \
    EXPECT_NE(notices.find("Contrato: 13"), std::string::npos) << notices;                                   \
    EXPECT_EQ(notices.find("Contrato: 11"), std::string::npos) << notices;                                   \
    EXPECT_EQ(Grade("1"), (std::vector<std::string>{"1/11 ABERTO", "1/14 ABERTO", "2/21 ABERTO"}));         \
    EXPECT_EQ(Grade("2"), (std::vector<std::string>{"1/12 PAGO"}));                                          \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, StatusButtonsMarkPaidAndReopenOnlyTheManualZeroRows) {                                     \
    pl::TnRespostasDialogo::Instancia().Adicionar("Confirma", "Sim");                                        \
    pl::TnResultadoExecucao r =                                                                              \
        Rodar({{1, 11, "01/07/2025", ""}, {1, 14, "04/07/2025", ""}, {1, 12, "02/07/2025", ""}}, "Status Pago"); \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, VALOREVENTO, ORIGEMDADO FROM FERIASEVENTO WHERE CODIGOEVENTO = 386 " \
                     "ORDER BY 1"),                                                                          \
              (std::vector<std::string>{"11|0|4", "14|0|4"}));                                               \
    EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, PAGAUMTERCO FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 1 AND "      \
                     "SEQRECIBOFERIAS = 1 AND DATAINICIALFERIAS < DATE '2025-08-01' ORDER BY 1"),            \
              (std::vector<std::string>{"11|1", "12|0", "13|0", "14|1"}));                                   \
    EXPECT_EQ(Grade("2"), (std::vector<std::string>{"1/11 PAGO", "1/12 PAGO", "1/14 PAGO"}));               \
    /* A calculated event 386 with a value is kept by the reopening. */                                     \
    Calculado(bia_, 386, 50);                                                                                \
    r = Rodar({{1, 11, "01/07/2025", ""}, {1, 12, "02/07/2025", ""}}, "Status Aberto");                      \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, VALOREVENTO FROM FERIASEVENTO WHERE CODIGOEVENTO = 386 ORDER BY 1"), \
              (std::vector<std::string>{"12|50", "14|0"}));                                                  \
    EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, PAGAUMTERCO FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 1 AND "      \
                     "SEQRECIBOFERIAS = 1 AND CODIGOFUNCCONTR IN (11, 12) ORDER BY 1"),                      \
              (std::vector<std::string>{"11|0", "12|0"}));                                                   \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, AnsweringNoToEitherQuestionChangesNothing) {                                               \
    pl::TnRespostasDialogo::Instancia().Adicionar("Confirma", "Não");                                        \
    for (const char* botao : {"Status Pago", "Status Aberto"}) {                                             \
      pl::TnResultadoExecucao r = Rodar({{1, 11, "01/07/2025", ""}, {1, 12, "02/07/2025", ""}}, botao);      \
      EXPECT_EQ(r.Codigo, pl::csConcluido) << botao << " " << r.Mensagem;                                    \
    }                                                                                                        \
    EXPECT_TRUE(Linhas("SELECT 1 FROM FERIASEVENTO WHERE CODIGOEVENTO = 386").empty());                      \
    EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, PAGAUMTERCO FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR IN (11, 12) " \
                     "ORDER BY 1"),                                                                          \
              (std::vector<std::string>{"11|0", "12|0"}));                                                   \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, SaveWritesTheThirdReceiptItsMovementAndRecalculatesEveryTickedRow) {                        \
    pl::TnResultadoExecucao r = Rodar(                                                                       \
        {{1, 11, "01/07/2025", ""}, {1, 12, "02/07/2025", ""}, {1, 14, "04/07/2025", "24/07/2025"}}, "Salvar"); \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    const std::string arvore = r.Arvore.ParaTexto();                                                         \
    EXPECT_NE(arvore.find("Inclusão realizado com sucesso"), std::string::npos) << arvore;                   \
    /* only Ana: Bia is paid, Duda's bonus date is her return date */                                        \
    EXPECT_EQ(Recibos2(), (std::vector<std::string>{"1|11|2|1|01/08/2025"}));                                \
    EXPECT_EQ(Linhas("SELECT PAGAUMTERCO, DATARETORNOFERIAS, DATAAVISO FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 11 " \
                     "ORDER BY SEQRECIBOFERIAS"),                                                            \
              (std::vector<std::string>{"0|21/07/2025|01/07/2025", "1|21/07/2025|01/07/2025"}));             \
    /* the typed movement copied; the first receipt's events below 5000 by procedure, */                    \
    /* without the structures 98, 03.01.16 and 97.02.02 */                                                   \
    EXPECT_EQ(Linhas("SELECT SEQ, CODIGOEVENTO, REFEREVENTO, VALOREVENTO FROM FERIASMOVIM WHERE "             \
                     "CODIGOFUNCCONTR = 11 AND SEQRECIBOFERIAS = 2 ORDER BY SEQ"),                           \
              (std::vector<std::string>{"1|200|0|33", "2|100|20|1000", "3|110|8|0", "4|120|0|50"}));         \
    EXPECT_NE(arvore.find("ADVERTÊNCIA: Funcionário encontra-se em período de gozo"), std::string::npos)     \
        << arvore;                                                                                           \
    EXPECT_NE(arvore.find("Funcionário: 14 - Duda"), std::string::npos) << arvore;                          \
    EXPECT_NE(arvore.find("Caso necessário realize a manutenção"), std::string::npos) << arvore;             \
    ASSERT_EQ(pedidos_.size(), 3u);                                                                          \
    std::vector<std::string> funcs;                                                                          \
    for (const auto& p : pedidos_) {                                                                         \
      EXPECT_EQ(p.tipo, 50);                                                                                 \
      EXPECT_EQ(p.seq, 2);                                                                                   \
      funcs.push_back(p.funcs);                                                                              \
    }                                                                                                        \
    EXPECT_EQ(funcs, (std::vector<std::string>{"11", "12", "14"}));                                          \
    EXPECT_EQ(pedidos_[0].compet, Data("01/07/2025"));                                                       \
    EXPECT_EQ(pedidos_[0].pgto, Data("01/08/2025"));                                                         \
    EXPECT_EQ(pedidos_[2].pgto, Data("24/07/2025"));                                                         \
    /* a second save rebuilds the movement of the receipt already written */                                \
    pl::ExecutarSQLDireto("UPDATE FERIASEVENTO SET VALOREVENTO = 1100 WHERE CODIGOFUNCCONTR = 11 AND "        \
                          "CODIGOEVENTO = 100 AND SEQRECIBOFERIAS = 1");                                     \
    r = Rodar({{1, 11, "01/07/2025", ""}}, "Salvar", "0");                                                   \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Recibos2(), (std::vector<std::string>{"1|11|2|1|01/08/2025"}));                                \
    EXPECT_EQ(Linhas("SELECT SEQ, CODIGOEVENTO, VALOREVENTO FROM FERIASMOVIM WHERE CODIGOFUNCCONTR = 11 AND "  \
                     "SEQRECIBOFERIAS = 2 AND CODIGOEVENTO = 100"),                                          \
              (std::vector<std::string>{"2|100|1100"}));                                                     \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, AFailedSaveIsListedAndNothingIsRecalculated) {                                             \
    pl::ExecutarSQLDireto("ALTER TABLE FERIASMOVIM DROP CODIGOBENEF");                                       \
    pl::TnResultadoExecucao r = Rodar({{1, 11, "01/07/2025", ""}, {1, 14, "04/07/2025", ""}}, "Salvar");     \
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    const std::string arvore = r.Arvore.ParaTexto();                                                         \
    EXPECT_NE(arvore.find("Ocorreu um problema na inserção do registro"), std::string::npos) << arvore;      \
    EXPECT_EQ(arvore.find("Inclusão realizado com sucesso"), std::string::npos) << arvore;                   \
    EXPECT_TRUE(Recibos2().empty());                                                                         \
    EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, PAGAUMTERCO FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR IN (11, 14) " \
                     "ORDER BY 1"),                                                                          \
              (std::vector<std::string>{"11|0", "14|0"}));                                                   \
    EXPECT_TRUE(pedidos_.empty());                                                                           \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, AClosedEsocialPeriodOfAnyTickedRowStopsTheSaveBeforeAnyChange) {                           \
    pl::ExecutarSQLDireto(                                                                                   \
        "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) "              \
        "VALUES (2, 1, 'S-1299', 8)");                                                                       \
    pl::ExecutarSQLDireto(                                                                                   \
        "INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO) "        \
        "VALUES (2, 1, DATE '2025-08-01', 1)");                                                              \
    /* company 1's row first: the current row's month is open */                                             \
    pl::TnResultadoExecucao r = Rodar({{1, 11, "01/07/2025", ""}, {2, 21, "05/07/2025", ""}}, "Salvar");     \
    EXPECT_EQ(r.Codigo, pl::csFalha) << r.Mensagem;                                                          \
    EXPECT_NE(r.Mensagem.find("08/2025"), std::string::npos) << r.Mensagem;                                  \
    EXPECT_TRUE(Recibos2().empty());                                                                         \
    EXPECT_TRUE(Linhas("SELECT 1 FROM FERIASMOVIM WHERE SEQRECIBOFERIAS > 1").empty());                      \
    EXPECT_TRUE(pedidos_.empty());                                                                           \
  }

}  // namespace teste
