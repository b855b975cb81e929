// The payslip screens run as the clerk runs them, on the payroll of the
// payslip tests of both databases: each print dataset compared row by row
// with the expected table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/Interrupcao.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/screens/RelatorioPdf.h"
#include "platform/ui/MessageTree.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/Saidas.h"
#include "staffdesk/payslipcost/payslip/nMoxDPHoleriteRel.h"
#include "staffdesk/payslipcost/payslip/nMoxRefinaDadosHolerite.h"
#include "staffdesk/payslipcost/payslip/tests/HoleriteFixture.h"

namespace {

using pl::Variant;
using Linhas = std::vector<std::string>;

// Keeps the name and the row counts of what the screen hands to the report.
class TSinkTela : public pl::IReportSink {
 public:
  void Relatorio(std::string_view nome, const std::vector<std::pair<std::string, std::string>>& parametros,
                 const std::vector<std::pair<std::string, const pl::TnClientDataSet*>>& dataSets) override {
    Nome = nome;
    Parametros = parametros;
    DataSets.clear();
    for (const auto& [n, ds] : dataSets) DataSets.push_back(n + "=" + std::to_string(ds->RecordCount()));
  }
  std::string Nome;
  std::vector<std::pair<std::string, std::string>> Parametros;
  std::vector<std::string> DataSets;
};

// The columns of every row, "|" between them, in the dataset's order.
Linhas Tabela(pl::TnClientDataSet& ds, std::initializer_list<const char*> colunas) {
  Linhas r;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    std::string l;
    for (const char* c : colunas) {
      if (!l.empty() || c != *colunas.begin()) l += "|";
      l += ds.FieldByName(c)->AsString();
    }
    r.push_back(l);
  }
  return r;
}

class HoleriteTela : public holerite_teste::HoleriteFixture {
 protected:
  void SetUp() override {
    HoleriteFixture::SetUp();
    if (IsSkipped()) return;
    pl::SetReportSink(&sink_);
  }
  void TearDown() override {
    Fechar();
    pl::SetReportSink(nullptr);
    HoleriteFixture::TearDown();
  }
  void Fechar() {
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    dm_ = nullptr;
    tela_ = nullptr;
  }
  // Runs the screen with the standard layout on period 1 and the values.
  TnMoxDPHoleriteRelBase& Rodar(const char* classe, const std::vector<std::pair<const char*, std::string>>& valores,
                                const char* periodo = "1") {
    Fechar();
    dm_ = pl::CriarDMNovo(classe);
    tela_ = dynamic_cast<TnMoxDPHoleriteRelBase*>(dm_);
    tela_->SetControlValues("pEmpresaAtiva", "1");
    tela_->SetControlValues("pCodigoPerCalculo", periodo);
    tela_->SetControlValues("pModeloLayout", "0");
    for (const auto& [a, v] : valores) tela_->SetControlValues(a, v);
    tela_->Executar();
    return *tela_;
  }
  TnMoxDPHoleriteRelBase& Grafico(const std::vector<std::pair<const char*, std::string>>& valores = {}) {
    return Rodar("TnMoxDPHoleriteRelGrafico", valores);
  }

  TSinkTela sink_;
  pl::TnComponent* dm_ = nullptr;
  TnMoxDPHoleriteRelBase* tela_ = nullptr;
};

// Events 101 and up: earnings of 10 for contract 1, printed between event 10
// and the deductions 400 and 410.
void Proventos(int quantos, int primeiro = 1) {
  for (int i = primeiro; i < primeiro + quantos; ++i) {
    holerite_teste::HoleriteFixture::Evento(100 + i, "01.01.09.01", 1, 2, "Extra");
    holerite_teste::HoleriteFixture::Calculo(1, 1, 100 + i, 10, 0);
  }
}

// A third employee, Caio (contract 3, badge C3), net pay 1000.
void TerceiroFuncionario() {
  for (const char* s : {
           "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (3, 'Caio')",
           "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
           "MODOPGTO, UTILIZASARVELA, CHAPEIRA) VALUES (1, 3, 3, 1, DATE '2022-01-01', 1, '0', 'C3')",
           "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) "
           "VALUES (1, 3, DATE '2020-01-01', 1, '01')",
           "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
           "VALUES (1, 3, DATE '2020-01-01', 1, 1, 1000)",
           "INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, 3, DATE "
           "'2020-01-01', 1)",
           "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, DATACARGO, "
           "DATASALARIO, SEQFUNCSALARIO, EMITEENVEL) VALUES (1, 3, 1, DATE '2020-01-01', DATE '2020-01-01', DATE "
           "'2020-01-01', 1, '1')",
           // Contract 2 keeps one work card: one payslip.
           "DELETE FROM FUNCCTPS WHERE CODIGOFUNCCONTR = 2 AND NUMEROCTPS = '222'",
       })
    pl::ExecutarSQLDireto(s);
  holerite_teste::HoleriteFixture::Calculo(1, 3, 10, 1000, 0);
  holerite_teste::HoleriteFixture::Calculo(1, 3, 5020, 1000, 0);
}

// Contract 1 is paid by bank credit, with no bank registered.
const std::string kMensagem = "\rBanco: 000  - Agência: 0 Conta: \r";

// A stop between two contracts (a hook after the first payslip stands for
// the signal): the run raises EAbort and prints nothing.
TEST_P(HoleriteTela, InterrupcaoEntreContratosNaoImprimeNada) {
  TerceiroFuncionario();
  int montados = 0;
  TnMoxDPHoleriteRelBase::AoMontarHolerite = [&](int n) {
    montados = n;
    pl::SolicitarInterrupcao();
  };
  EXPECT_THROW(Grafico(), pl::EAbort);
  TnMoxDPHoleriteRelBase::AoMontarHolerite = nullptr;
  pl::LimparInterrupcao();
  EXPECT_EQ(montados, 1);
  EXPECT_TRUE(sink_.Nome.empty());
}

TEST_P(HoleriteTela, GraficoFolhasDoModeloPadrao) {
  // Contract 1 prints events 10, 400, 410 and 420 and the extra earnings.
  const struct {
    int extras;
    Linhas folhasCabecalho;        // NUMEROFOLHA of the header rows
    std::string ultimaLinhaEvento;  // NUMEROFOLHA|NUMEROLINHA|CODIGOEVENTO of event 420
    int brancas;
    Linhas totais;  // NUMEROFOLHA|MENSAGEM|TOTALLIQUIDO
  } casos[] = {
      {0, {"1"}, "1|4|420", 11, {"1|" + kMensagem + "|2350"}},
      {11, {"1"}, "1|15|420", 0, {"1|" + kMensagem + "|2350"}},
      {12, {"1", "2"}, "2|1|420", 14, {"1|Continua...|", "2|" + kMensagem + "|2350"}},
      {27, {"1", "2", "3"}, "3|1|420", 14, {"1|Continua...|", "2|Continua...|", "3|" + kMensagem + "|2350"}},
  };
  int feitos = 0;
  for (const auto& c : casos) {
    Proventos(c.extras - feitos, feitos + 1);
    feitos = c.extras;
    auto& t = Grafico({{"pCodigoFuncContr", "1"}});
    EXPECT_EQ(Tabela(t.cdsPrincipal, {"NUMEROFOLHA"}), c.folhasCabecalho) << c.extras;
    int brancas = 0, linhas = 0;
    std::string linha420;
    Linhas numeros;
    for (t.cdsEvento.First(); !t.cdsEvento.Eof(); t.cdsEvento.Next()) {
      ++linhas;
      const std::string folha = t.cdsEvento.FieldByName("NUMEROFOLHA")->AsString();
      const std::string numero = t.cdsEvento.FieldByName("NUMEROLINHA")->AsString();
      numeros.push_back(folha + "." + numero);
      if (t.cdsEvento.FieldByName("CODIGOEVENTO")->IsNull()) ++brancas;
      if (t.cdsEvento.FieldByName("CODIGOEVENTO")->AsInteger() == 420) linha420 = folha + "|" + numero + "|420";
    }
    EXPECT_EQ(linhas, 15 * static_cast<int>(c.folhasCabecalho.size())) << c.extras;
    EXPECT_EQ(brancas, c.brancas) << c.extras;
    EXPECT_EQ(linha420, c.ultimaLinhaEvento) << c.extras;
    // Every sheet numbered 1 to 15, in order.
    for (int i = 0; i < linhas; ++i)
      EXPECT_EQ(numeros[i], std::to_string(i / 15 + 1) + "." + std::to_string(i % 15 + 1)) << c.extras;
    Linhas totais;
    for (const auto& l : Tabela(t.cdsTotais, {"NUMEROFOLHA", "MENSAGEM", "TOTALLIQUIDO"})) totais.push_back(l);
    EXPECT_EQ(totais, c.totais) << c.extras;
  }
  // The lines of the first case, row by row, and the report's datasets.
  EXPECT_EQ(sink_.Nome, "nmoxRRHolerite");
  EXPECT_EQ(sink_.DataSets.size(), 5u);
}

TEST_P(HoleriteTela, GraficoLinhasDoPrimeiroHolerite) {
  auto& t = Grafico({{"pCodigoFuncContr", "1"}});
  Linhas eventos = Tabela(t.cdsEvento, {"NUMEROLINHA", "CODIGOEVENTO", "DESCREVENTO", "REFEREVENTO", "VALOREVENTO",
                                        "ValorProvento", "ValorDesconto", "TIPOEVENTO"});
  eventos.resize(5);
  EXPECT_EQ(eventos, (Linhas{"1|10|Salário|00:30 hs|3000|3000||1", "2|400|Pensão judicial||300||300|3",
                             "3|410|Plano de saúde|30|300||300|3", "4|420|Auxílio doença||50|50||1",
                             "5|||||||1"}));
  EXPECT_EQ(Tabela(t.cdsTotais, {"CODIGOFUNCCONTR", "NOMEFUNC", "SALARIOBASE", "DEP", "LABELBASEIRRF"}),
            (Linhas{"1|Ana Social|3000|00|Base Cálculo IRRF"}));
  EXPECT_EQ(sink_.DataSets, (Linhas{"cdsPrincipal=1", "cdsEvento=15", "cdsTotais=1", "cdsProventos=0",
                                    "cdsDescontos=0"}));
  // The layout items travel to the report with the panel's values.
  bool logo = false;
  for (const auto& [n, v] : sink_.Parametros) logo = logo || (n == "pImprimirLogoMarca" && v == "0");
  EXPECT_TRUE(logo);
}

TEST_P(HoleriteTela, GraficoDuasColunas) {
  // 13 earnings (10 and 101 to 112) before the deductions 400 and 410.
  Proventos(12);
  auto& t = Grafico({{"pCodigoFuncContr", "1"}, {"pModeloLayout", "3"}});
  Linhas folha1, inicioFolha2;
  for (t.cdsEvento.First(); !t.cdsEvento.Eof(); t.cdsEvento.Next()) {
    const int folha = t.cdsEvento.FieldByName("NUMEROFOLHA")->AsInteger();
    const std::string l = t.cdsEvento.FieldByName("TIPOEVENTO")->AsString() + "|" +
                          t.cdsEvento.FieldByName("CODIGOEVENTO")->AsString();
    if (folha == 1) folha1.push_back(l);
    if (folha == 2 && !t.cdsEvento.FieldByName("CODIGOEVENTO")->IsNull())
      inicioFolha2.push_back(t.cdsEvento.FieldByName("NUMEROLINHA")->AsString() + "|" +
                             t.cdsEvento.FieldByName("CODIGOEVENTO")->AsString());
  }
  // Sheet 1: the 13 earnings, then 13 blank deductions.
  ASSERT_EQ(folha1.size(), 26u);
  EXPECT_EQ(std::count(folha1.begin(), folha1.end(), "3|"), 13);
  EXPECT_EQ(folha1[12], "1|112");
  EXPECT_EQ(inicioFolha2, (Linhas{"2|400", "3|410", "4|420"}));
  // Every line goes to exactly one column, by its side.
  EXPECT_EQ(t.cdsProventos.RecordCount() + t.cdsDescontos.RecordCount(), t.cdsEvento.RecordCount());
  for (t.cdsProventos.First(); !t.cdsProventos.Eof(); t.cdsProventos.Next())
    EXPECT_TRUE(EventoProvento(t.cdsProventos.FieldByName("TIPOEVENTO")->AsInteger()));
  for (t.cdsDescontos.First(); !t.cdsDescontos.Eof(); t.cdsDescontos.Next())
    EXPECT_FALSE(EventoProvento(t.cdsDescontos.FieldByName("TIPOEVENTO")->AsInteger()));
  EXPECT_EQ(Tabela(t.cdsPrincipal, {"NUMEROFOLHA"}), (Linhas{"1", "2"}));
}

TEST_P(HoleriteTela, LiquidoZeradoECopias) {
  // Contract 2 (two work cards: two payslips) has no net pay.
  auto& t = Grafico();
  EXPECT_EQ(Tabela(t.cdsPrincipal, {"CODIGOFUNCCONTR"}), (Linhas{"1"}));
  Grafico({{"pListarLiquido", "1"}});
  EXPECT_EQ(Tabela(tela_->cdsPrincipal, {"CODIGOFUNCCONTR"}), (Linhas{"1", "2", "2"}));
  const int linhas = tela_->cdsEvento.RecordCount();
  Grafico({{"pQuantCopia", "3"}, {"pCodigoFuncContr", "1"}});
  EXPECT_EQ(Tabela(tela_->cdsPrincipal, {"CODIGOFUNCCONTR", "NUMEROCOPIA", "NUMEROFOLHA"}),
            (Linhas{"1||1", "1|2|1", "1|3|1"}));
  EXPECT_EQ(tela_->cdsEvento.RecordCount(), 15);
  EXPECT_EQ(tela_->cdsTotais.RecordCount(), 1);
  EXPECT_EQ(linhas, 45);
  // The same screen run again starts from empty datasets.
  const Linhas eventos = Tabela(tela_->cdsEvento, {"NUMEROLINHA", "CODIGOEVENTO", "VALOREVENTO"});
  tela_->Executar();
  EXPECT_EQ(Tabela(tela_->cdsEvento, {"NUMEROLINHA", "CODIGOEVENTO", "VALOREVENTO"}), eventos);
  EXPECT_EQ(tela_->cdsPrincipal.RecordCount(), 3);
}

TEST_P(HoleriteTela, CotacaoDaMoeda) {
  pl::ExecutarSQLDireto("INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) VALUES (3, DATE '2024-11-01', 1)");
  pl::ExecutarSQLDireto("INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) VALUES (4, DATE '2024-11-01', 4)");
  // Net pay 2000 with two dependants, IRRF base 1000 in band 15.
  pl::ExecutarSQLDireto(
      "UPDATE CALCULOEVENTO SET VALOREVENTO = 2000, BASEEVENTO = 2 WHERE CODIGOFUNCCONTR = 1 AND CODIGOEVENTO = 5020");
  Evento(700, "98.03.01", 3, 2, "Base IRRF");
  pl::ExecutarSQLDireto(
      "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
      "REFEREVENTO, VALOREVENTO) VALUES (1, 1, 1, 5700, 1000, 15, 0)");
  pl::ExecutarSQLDireto("UPDATE EVENTO SET CODIGOEVENTO = 5700 WHERE CODIGOEVENTO = 700");
  const struct {
    const char* moeda;
    Linhas totais;  // TOTALLIQUIDO|DEP|FAIXA|BASECALCULOIRRF|SALARIOBASE
    std::string salario;
  } casos[] = {
      {"", {"2000|02|15|1000|3000"}, "3000"},
      {"3", {"2000|02|15|1000|3000"}, "3000"},
      {"4", {"500|02|15|250|750"}, "750"},
  };
  for (const auto& c : casos) {
    auto& t = Grafico({{"pCodigoFuncContr", "1"}, {"pMoeda", c.moeda}});
    EXPECT_EQ(Tabela(t.cdsTotais, {"TOTALLIQUIDO", "DEP", "FAIXA", "BASECALCULOIRRF", "SALARIOBASE"}), c.totais)
        << c.moeda;
    t.cdsEvento.First();
    EXPECT_EQ(t.cdsEvento.FieldByName("VALOREVENTO")->AsString(), c.salario) << c.moeda;
    t.cdsEvento.Last();
    EXPECT_TRUE(t.cdsEvento.FieldByName("VALOREVENTO")->IsNull()) << c.moeda;
  }
  // A currency without a quotation ends the run with the screen's message.
  try {
    Grafico({{"pCodigoFuncContr", "1"}, {"pMoeda", "9"}});
    FAIL() << "sem cotação";
  } catch (const pl::Exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "Ocorreu o seguinte erro ao executar o Processo TnMoxDPHoleriteRelGrafico\r\nNão existe cotação para "
              "01/11/2024");
  }
}

TEST_P(HoleriteTela, MensagemDoRodape) {
  for (const char* s : {
           "INSERT INTO BANCO (CODIGOBANCO, NOMEBANCO) VALUES (1, 'Banco Um')",
           "INSERT INTO AGENCIA (CODIGOBANCO, NUMEROAGENCIA, DIGITOAGENCIA) VALUES (1, 1234, '  ')",
           "UPDATE FUNCCONTRATO SET CODIGOBANCO = 1, NUMEROAGENCIA = 1234, NUMEROCONTA = '5678', DIGITOCONTA = '9' "
           "WHERE CODIGOFUNCCONTR = 1",
           "UPDATE FUNCPESSOA SET DATANASC = DATE '1990-12-10' WHERE CODIGOFUNCPESSOA = 1",
       })
    pl::ExecutarSQLDireto(s);
  const struct {
    const char* digito;
    const char* felicitacao;
    const char* mensagem;
    std::string esperada;
  } casos[] = {
      {"  ", "0", "", "\rBanco: 001 Banco Um - Agência: 1234 Conta: 5678-9\r"},
      {"X", "1", "  Boas festas ",
       "Boas festasBanco: 001 Banco Um - Agência: 1234-X Conta: 5678-9\rParabéns ! Feliz Aniversário 10/12\r"},
  };
  for (const auto& c : casos) {
    pl::ExecutarSQLDireto("UPDATE AGENCIA SET DIGITOAGENCIA = :D", Variant(c.digito));
    auto& t = Grafico({{"pCodigoFuncContr", "1"}, {"pExibirFelicitacao", c.felicitacao}, {"pMensagem", c.mensagem}});
    EXPECT_EQ(Tabela(t.cdsTotais, {"MENSAGEM"}), (Linhas{c.esperada})) << c.digito;
  }
  // Born in November: no greeting in a November payroll.
  pl::ExecutarSQLDireto("UPDATE FUNCPESSOA SET DATANASC = DATE '1990-11-10' WHERE CODIGOFUNCPESSOA = 1");
  auto& t = Grafico({{"pCodigoFuncContr", "1"}, {"pExibirFelicitacao", "1"}});
  EXPECT_EQ(Tabela(t.cdsTotais, {"MENSAGEM"}), (Linhas{"\rBanco: 001 Banco Um - Agência: 1234-X Conta: 5678-9\r"}));
}

TEST_P(HoleriteTela, ConsignadoQuitadoParcial) {
  // An instalment of 200 of a discounted loan due in November.
  for (const char* s : {
           "INSERT INTO TIPOVALE (CODIGOEMPRESA, CODIGOTIPOVALE, DESCRTIPOVALE, TPDESC) VALUES (1, 1, 'Consignado', 1)",
           "INSERT INTO VALE (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, CODIGOTIPOVALE) VALUES (1, 1, DATE "
           "'2024-06-01', 1, 1)",
           "INSERT INTO VALEPARCELA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, COMPET, VALORPARCELA) VALUES (1, 1, "
           "DATE '2024-06-01', 1, DATE '2024-11-01', 200)",
       })
    pl::ExecutarSQLDireto(s);
  Evento(450, "97.05.03", 3, 2, "Empréstimo consignado");
  const std::string aviso = "Parcela Consignado quitado parcial, entre em contato com entidade financeira.";
  const struct {
    double descontado;
    std::string mensagem;
  } casos[] = {{150, kMensagem + aviso}, {200, kMensagem}};
  bool primeiro = true;
  for (const auto& c : casos) {
    if (primeiro) Calculo(1, 1, 450, c.descontado, 0);
    else
      pl::ExecutarSQLDireto("UPDATE CALCULOEVENTO SET VALOREVENTO = :V WHERE CODIGOEVENTO = 450",
                            Variant(c.descontado));
    primeiro = false;
    auto& t = Grafico({{"pCodigoFuncContr", "1"}});
    EXPECT_EQ(Tabela(t.cdsTotais, {"MENSAGEM"}), (Linhas{c.mensagem})) << c.descontado;
  }
}

TEST_P(HoleriteTela, BaseIRRFAbaixoDaDeducaoSimplificada) {
  Evento(5700, "98.03.01", 3, 2, "Base IRRF");
  Evento(5710, "98.06.01", 3, 2, "Dedução simplificada");
  pl::ExecutarSQLDireto(
      "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
      "REFEREVENTO, VALOREVENTO) VALUES (1, 1, 1, 5700, 500, 0, 0)");
  Calculo(1, 1, 5710, 600, 0);
  auto& t = Grafico({{"pCodigoFuncContr", "1"}});
  EXPECT_EQ(Tabela(t.cdsTotais, {"BASECALCULOIRRF", "LABELBASEIRRF"}), (Linhas{"0|Base IRRF C/Ded Simp"}));
}

TEST_P(HoleriteTela, RegraDoEmiteEnvelope) {
  // Contract 1 without agreement differences: the panel's choice decides.
  const struct {
    const char* considera;
    const char* emite;
    const char* demissao;
    bool impresso;
  } casos[] = {
      {"1", "1", nullptr, true},       {"1", "0", nullptr, false},
      {"2", "0", nullptr, true},       {"2", "1", "2024-11-20", true},
      {"2", "1", "2024-10-20", false}, {"3", "0", nullptr, true},
      {"3", "1", nullptr, false},      {"3", "0", "2024-11-20", false},
  };
  for (const auto& c : casos) {
    pl::ExecutarSQLDireto("UPDATE FUNCPERCALCULO SET EMITEENVEL = :E WHERE CODIGOFUNCCONTR = 1", Variant(c.emite));
    pl::ExecutarSQLDireto(std::string("UPDATE FUNCCONTRATO SET DATADEM = ") +
                          (c.demissao ? std::string("DATE '") + c.demissao + "'" : std::string("NULL")) +
                          " WHERE CODIGOFUNCCONTR = 1");
    const std::vector<std::pair<const char*, std::string>> valores = {
        {"pCodigoFuncContr", "1"}, {"pConsidera", c.considera}, {"pListarLiquido", "1"}};
    if (c.impresso)
      EXPECT_EQ(Grafico(valores).cdsPrincipal.RecordCount(), 1) << c.considera << c.emite << (c.demissao ? c.demissao : "");
    else  // nothing to print: the run ends as an empty report
      EXPECT_THROW(Grafico(valores), pl::EnRelatorioVazio) << c.considera << c.emite << (c.demissao ? c.demissao : "");
  }
}

// A contract whose registration lacks a row the payslip query joins prints
// no payslip: the run names it and the row; with no payslip left it ends as
// an empty report (exit 1), with or without a PDF.
TEST_P(HoleriteTela, ContratoSemHoleriteNomeadoComOQueFalta) {
  TerceiroFuncionario();
  const struct {
    const char* preparo;
    const char* desfazer;
    const char* motivo;
  } casos[] = {
      {"UPDATE FUNCLOCAL SET CLASSIFORGAN = '02' WHERE CODIGOFUNCCONTR = 3",
       "UPDATE FUNCLOCAL SET CLASSIFORGAN = '01' WHERE CODIGOFUNCCONTR = 3",
       "contrato 3 (Caio): a unidade \"02\" do estabelecimento 1 não está no organograma (ORGANOGRAMA)."},
      {"UPDATE FUNCCARGO SET CODIGOCARGO = 9 WHERE CODIGOFUNCCONTR = 3",
       "UPDATE FUNCCARGO SET CODIGOCARGO = 1 WHERE CODIGOFUNCCONTR = 3",
       "contrato 3 (Caio): o cargo 9 não está cadastrado (CARGO)."},
  };
  for (const auto& c : casos) {
    pl::ExecutarSQLDireto(c.preparo);
    // Contract 1 still prints; contract 3 is named.
    auto& tela = Grafico({{"pListarLiquido", "1"}});
    EXPECT_EQ(Tabela(tela.cdsPrincipal, {"CODIGOFUNCCONTR"}), (Linhas{"1", "2"})) << c.preparo;
    const auto* arvore = dynamic_cast<const pl::TnListaMensagem*>(tela.GetMsgTreeLista());
    ASSERT_NE(arvore, nullptr);
    EXPECT_NE(arvore->ParaTexto().find(c.motivo), std::string::npos) << arvore->ParaTexto();
    // Only contract 3 asked for: nothing prints, and the run says it.
    EXPECT_THROW(Grafico({{"pCodigoFuncContr", "3"}}), pl::EnRelatorioVazio) << c.preparo;
    pl::ExecutarSQLDireto(c.desfazer);
  }
}

// An agreement paid in the monthly payroll 1: difference period 31 (type 5,
// competence March) under grouping period 32 (type 9), complementary period
// 33 (type 7) integrated by `integracao`; contract 1 gets the differences.
void Acordo(int integracao, const std::vector<std::tuple<int, int, double>>& diferencas, int pago = 1) {
  pl::ExecutarSQLDireto(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
      "CODIGOPERCALCULOAGRUPADOR) VALUES (1, 31, 5, DATE '2024-03-01', 32)");
  pl::ExecutarSQLDireto(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, CODIGOSINDDISSIDIOEMP, "
      "DATAINICIALFOLHA, DATAFINALFOLHA) VALUES (1, 32, 9, DATE '2024-11-01', 5, DATE '2024-11-01', DATE "
      "'2024-11-30')");
  pl::ExecutarSQLDireto(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, CODIGOPERCALCULOAGRUPADOR, "
      "TIPOINTEGRACAO, CODIGOSINDDISSIDIOEMP, DATAINICIALFOLHA, DATAFINALFOLHA) VALUES (1, 33, 7, DATE '2024-11-01', "
      "32, :T, 5, DATE '2024-11-01', DATE '2024-11-30')",
      Variant(integracao));
  int seq = 0;
  for (const auto& [evento, proced, valor] : diferencas) {
    if (proced)
      holerite_teste::HoleriteFixture::Evento(evento, "01.01.07.01", 1, 2, "Adicional");
    if (proced) pl::ExecutarSQLDireto("UPDATE EVENTO SET CODIGOPROCED = :P WHERE CODIGOEVENTO = :E",
                                      pl::VarArrayOf({Variant(proced), Variant(evento)}));
    pl::ExecutarSQLDireto(
        "INSERT INTO SINDDISSIDIOCALCULOPARCDET (CODIGOEMPRESA, CODIGOPERCALCULODISSIDIO, CODIGOFUNCCONTR, "
        "CODIGOSINDDISSIDIOEMP, SEQ, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (1, "
        "31, 1, 5, :S, :P, :E, 0, 0, :V)",
        pl::VarArrayOf({Variant(++seq), Variant(pago), Variant(evento), Variant(valor)}));
  }
}

TEST_P(HoleriteTela, DiferencasDeDissidioNaFolhaMensal) {
  // Event 30 (procedure 20): 150 for March.
  Acordo(5, {{30, 20, 150}});
  auto& t = Grafico({{"pCodigoFuncContr", "1"}});
  Linhas eventos = Tabela(t.cdsEvento, {"CODIGOEVENTO", "DESCREVENTO", "VALOREVENTO", "TIPOEVENTO"});
  eventos.resize(7);
  EXPECT_EQ(eventos, (Linhas{"10|Salário|3000|1", "400|Pensão judicial|300|3", "410|Plano de saúde|300|3",
                             "420|Auxílio doença|50|1", "|Dif. Dissídio 03/2024|0|1", "|     30 - Adicional|150|1",
                             "|||1"}));
  EXPECT_EQ(Tabela(t.cdsTotais, {"TOTALLIQUIDO"}), (Linhas{"2350"}));
}

TEST_P(HoleriteTela, DiferencasDeDissidioDoComplementarIntegrado) {
  // The complementary period integrated as type 3 prints only the title and
  // the difference lines; its own calculated row of event 10 is discarded.
  Acordo(3, {{30, 20, 150}}, 33);
  pl::ExecutarSQLDireto(
      "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, DATACARGO, "
      "DATASALARIO, SEQFUNCSALARIO, EMITEENVEL) VALUES (1, 1, 33, DATE '2020-01-01', DATE '2020-01-01', DATE "
      "'2020-01-01', 1, '1')");
  Calculo(33, 1, 10, 80, 0);
  Calculo(33, 1, 5020, 80, 0);
  pl::ExecutarSQLDireto("INSERT INTO TIPOCALCULO (CODIGOTIPOCALC, DESCRTIPOCALC) VALUES (7, 'Complementar')");
  auto& t = Rodar("TnMoxDPHoleriteRelGrafico", {{"pCodigoFuncContr", "1"}, {"pListarLiquido", "1"}}, "33");
  Linhas eventos = Tabela(t.cdsEvento, {"CODIGOEVENTO", "DESCREVENTO", "VALOREVENTO"});
  eventos.resize(3);
  EXPECT_EQ(eventos, (Linhas{"|Dif. Dissídio 03/2024|0", "|     30 - Adicional|150", "||"}));
}

TEST_P(HoleriteTela, DemitidoSemDissidioNaoTemDiferencas) {
  Acordo(5, {{30, 20, 150}});
  pl::ExecutarSQLDireto(
      "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, "
      "CODIGOSINDDISSIDIOEMP) VALUES (1, 1, 2, DATE '2024-11-20', DATE '2024-11-25', 5)");
  // Zero net pay not listed: the payslip is discarded, and with it the run has nothing to print.
  EXPECT_THROW(Grafico({{"pCodigoFuncContr", "1"}}), pl::EnRelatorioVazio);
  // Listed: the regular lines stay, without differences.
  Grafico({{"pCodigoFuncContr", "1"}, {"pListarLiquido", "1"}});
  for (const auto& l : Tabela(tela_->cdsEvento, {"DESCREVENTO"})) EXPECT_EQ(l.find("Dif."), std::string::npos) << l;
  EXPECT_EQ(Tabela(tela_->cdsEvento, {"CODIGOEVENTO"})[0], "10");
}

TEST_P(HoleriteTela, ProfessorPorTipoDeAula) {
  for (const char* s : {
           "INSERT INTO PROFTIPOAULA (CODIGOEMPRESA, CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA) VALUES (1, 2, 'Médio')",
           "INSERT INTO PROFTIPOAULA (CODIGOEMPRESA, CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA) VALUES (1, 3, 'Superior')",
           "INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, RATEIOTIPOAULA) VALUES (1, 10, DATE "
           "'2020-01-01', '1')",
       })
    pl::ExecutarSQLDireto(s);
  int seq = 0;
  for (const auto& [tipo, valor] : std::vector<std::pair<int, double>>{{2, 600}, {3, 400}}) {
    pl::ExecutarSQLDireto(
        "INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, CODIGOPROFTIPOAULA, "
        "SEQ, VALOREVENTO, REFEREVENTO) VALUES (1, 1, 1, 5020, :T, :S, :V, 0)",
        pl::VarArrayOf({Variant(tipo), Variant(++seq), Variant(valor)}));
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCCONTRATOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL, "
        "INDICESEMANAL, INDICEDSR) VALUES (1, 1, :T, DATE '2020-01-01', 4.5, 0.75)",
        Variant(tipo));
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, "
        "CODIGOPROFTIPOAULA, VALORAULA) VALUES (1, 1, DATE '2020-01-01', 1, :T, 20)",
        Variant(tipo));
    pl::ExecutarSQLDireto(
        "INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, CODIGOPROFTIPOAULA, "
        "SEQ, VALOREVENTO, REFEREVENTO) VALUES (1, 1, 1, 10, :T, :S, :V, 0)",
        pl::VarArrayOf({Variant(tipo), Variant(++seq), Variant(valor)}));
  }
  const struct {
    const char* professor;
    Linhas linhas;
  } casos[] = {
      {"2", {"|Médio|0", "10|    Salário|600", "|Superior|0", "10|    Salário|400"}},
      {"1", {"10|Salário|0", "|    Médio|600", "|    Superior|400"}},
  };
  for (const auto& c : casos) {
    auto& t = Grafico({{"pCodigoFuncContr", "1"}, {"pProfessor", c.professor}});
    Linhas linhas = Tabela(t.cdsEvento, {"CODIGOEVENTO", "DESCREVENTO", "VALOREVENTO"});
    linhas.resize(c.linhas.size());
    EXPECT_EQ(linhas, c.linhas) << c.professor;
  }
  // References of the class-type lines: weekly classes (1080 minutes over an
  // index of 4.5) or the contract's day hours (1200 minutes).
  pl::ExecutarSQLDireto("UPDATE CALCULOPROF SET REFEREVENTO = 1080 WHERE CODIGOEVENTO = 10");
  pl::ExecutarSQLDireto("UPDATE FUNCCONTRATOPROF SET QTDEHORADIURNA = 1200");
  for (const auto& [mostrar, referencia] : std::vector<std::pair<const char*, const char*>>{{"1", "4,00"}, {"2", "20,00"}}) {
    auto& t = Grafico({{"pCodigoFuncContr", "1"}, {"pProfessor", "2"}, {"pDemonstrarRefProfessor", mostrar}});
    Linhas refs = Tabela(t.cdsEvento, {"DESCREVENTO", "REFEREVENTO"});
    refs.resize(2);
    EXPECT_EQ(refs, (Linhas{"Médio|", std::string("    Salário|") + referencia})) << mostrar;
  }
}

TEST_P(HoleriteTela, QuebraPorTomador) {
  for (const char* s : {
           "INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (10, 'Obra Dez')",
           "INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (20, 'Obra Vinte')",
           "INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL) VALUES (1, 10, DATE '2020-01-01')",
       })
    pl::ExecutarSQLDireto(s);
  int seq = 0;
  for (const auto& [tomador, evento, valor] :
       std::vector<std::tuple<int, int, double>>{{10, 10, 1800}, {10, 5020, 1500}, {20, 10, 1200}, {20, 5020, 1000}})
    pl::ExecutarSQLDireto(
        "INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
        "CODIGOOUTEMP, VALOREVENTO) VALUES (1, 1, 1, :E, :S, :T, :V)",
        pl::VarArrayOf({Variant(evento), Variant(++seq), Variant(tomador), Variant(valor)}));
  auto& t = Grafico({{"pCodigoFuncContr", "1"}, {"pQuebraRateio", "1"}});
  // Each taker on its own sheet, its header row naming it.
  EXPECT_EQ(Tabela(t.cdsPrincipal, {"NUMEROFOLHA", "CODIGOOUTEMP", "NOMEOUTEMP"}),
            (Linhas{"1|10|Obra Dez", "2|20|Obra Vinte"}));
  Linhas linhas;
  for (const auto& l : Tabela(t.cdsEvento, {"NUMEROFOLHA", "NUMEROLINHA", "DESCREVENTO", "VALOREVENTO"}))
    if (l.find("||") == std::string::npos) linhas.push_back(l);
  EXPECT_EQ(linhas, (Linhas{"1|1|Tomador: 10-Obra Dez|0", "1|2|    Salário|1800", "2|1|Tomador: 20-Obra Vinte|0",
                            "2|2|    Salário|1200"}));
  EXPECT_EQ(t.cdsEvento.RecordCount(), 30);
  // One totals row per taker's sheet, from that taker's rows.
  EXPECT_EQ(Tabela(t.cdsTotais, {"NUMEROFOLHA", "CODIGOOUTEMP", "TOTALLIQUIDO"}), (Linhas{"1|10|1500", "2|20|1000"}));
}

TEST_P(HoleriteTela, EnvelopadoraNumeraOsParesNaOrdemDaMaquina) {
  TerceiroFuncionario();
  const char* const porCodigo = "CODIGOFUNCCONTR;NUMEROCOPIA;NUMEROFOLHA";
  const struct {
    const char* chapeira;  // badge of contract 1
    std::vector<std::pair<const char*, std::string>> valores;
    const char* ordem;  // the machine order
    Linhas linhas;      // CODIGOFUNCCONTR|NUMEROCOPIA|FRENTEVERSO|CODIGOULTIMOFUNC|NOMEULTIMOFUNC
  } casos[] = {
      // Three payslips: pairs 0, 0, 1; each row names the one before.
      {"A1", {{"pListarLiquido", "1"}}, porCodigo, {"1||0|1|Ana Social", "2||0|1|Ana Social", "3||1|2|Bruno"}},
      // By badge: B2 and C3 before Z9.
      {"Z9",
       {{"pListarLiquido", "1"}, {"pOrdenarFuncionario", "3"}},
       "CHAPEIRA;CODIGOFUNCCONTR;NUMEROCOPIA;NUMEROFOLHA",
       {"2||0|2|Bruno", "3||0|2|Bruno", "1||1|3|Caio"}},
      // The middle payslip dropped for zero net pay leaves no gap.
      {"A1", {}, porCodigo, {"1||0|1|Ana Social", "3||0|1|Ana Social"}},
      // Two copies of two payslips, numbered over the final rows.
      {"A1",
       {{"pQuantCopia", "2"}},
       porCodigo,
       {"1||0|1|Ana Social", "1|2|0|1|Ana Social", "3||1|1|Ana Social", "3|2|1|3|Caio"}},
  };
  int n = 0;
  for (const auto& c : casos) {
    ++n;
    pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET CHAPEIRA = :C WHERE CODIGOFUNCCONTR = 1", Variant(c.chapeira));
    auto& t = Rodar("TnMoxDPHoleriteRelEnvelopadora", c.valores);
    t.cdsPrincipal.SetIndexFieldNames(c.ordem);
    EXPECT_EQ(Tabela(t.cdsPrincipal,
                     {"CODIGOFUNCCONTR", "NUMEROCOPIA", "FRENTEVERSO", "CODIGOULTIMOFUNC", "NOMEULTIMOFUNC"}),
              c.linhas)
        << n;
    // Sheets of 25 lines whatever the layout model.
    EXPECT_EQ(t.cdsEvento.RecordCount() % 25, 0) << n;
    EXPECT_GT(t.cdsEvento.RecordCount(), 0) << n;
  }
}

// The end of an employee's payslip on the refiner's own datasets: the
// difference of procedure 20 reaches the totalizer rows; a totalled row of
// procedure 27 is shown but not added.
TEST_P(HoleriteTela, FimDoFuncionarioSomaAsDiferencasNosTotalizadores) {
  Acordo(5, {{30, 20, 150}});
  Evento(27, "01.01.05.01", 1, 2, "Procedimento 27");
  pl::ExecutarSQLDireto("UPDATE EVENTO SET CODIGOPROCED = 27 WHERE CODIGOEVENTO = 27");
  Calculo(33, 1, 27, 70, 0);
  Painel(1);
  TnMoxOConsultasHolerite c;
  c.Carregar(param_);
  TnMoxListaFuncionariosHolerite funcs;
  c.CriarFuncionarios(funcs);
  TnMoxRefinaDadosHoleriteSemQuebras r;
  r.Configurar(param_, c);
  r.ProcessarDadosFuncionario(*funcs[0]);
  Linhas linhas;
  for (const auto& e : funcs[0]->ListaEventos()) linhas.push_back(e->Descricao + "|" + pl::FloatToStr(e->Valor));
  linhas.erase(linhas.begin(), linhas.begin() + 4);
  EXPECT_EQ(linhas, (Linhas{"Dif. Dissídio 03/2024|0", "     30 - Adicional|150",
                            "27 - Procedimento 27 - Folha Diferença Dissídio|70"}));
  Linhas totalizadores;
  pl::TnClientDataSet& tot = *c.cdsEventosTotalizadores;
  for (tot.First(); !tot.Eof(); tot.Next())
    if (tot.FieldByName("CODIGOFUNCCONTR")->AsInteger() == 1 && tot.FieldByName("VALOREVENTO")->AsFloat() == 0)
      totalizadores.push_back(tot.FieldByName("CODIGOEVENTO")->AsString() + "|" +
                              pl::FloatToStr(tot.FieldByName("VALOREVENTODISSIDIO")->AsFloat()));
  EXPECT_EQ(totalizadores, (Linhas{"30|150"}));
}

INSTANTIATE_TEST_SUITE_P(Firebird, HoleriteTela, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, HoleriteTela, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
