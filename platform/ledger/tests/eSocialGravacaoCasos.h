#pragma once
// Recording of eSocial transactions and the services around it, on Firebird
// and on PostgreSQL: table-event operations, rectification, the chain of
// rectifications, exclusion of unsent transactions, the phasing check of a
// company selection and the DCTFWeb rule for a company list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/TnUtilDataFaseamentoeSocial.h"
#include "platform/ledger/TransDCTFWeb.h"
#include "platform/ledger/eSocialEventos.h"
#include "platform/ledger/eSocialGravacao.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/ledger/eSocialXmlTabelas.h"

namespace pl::teste {

class GravacaoeSocial : public ::testing::TestWithParam<TTipoCon> {
 protected:
  void SetUp() override {
    db_ = TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    SetDataHoraFixa(EncodeDate(2025, 8, 10) + 0.5);
    eSocialMox().AtualizarEmpresas();
    for (int e = 1; e <= 2; ++e) {
      ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (:E, :N)",
                        VarArrayOf({e, "Empresa " + std::to_string(e)}));
      ExecutarSQLDireto(
          "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, VERSAOLEIAUTEESOCIAL) "
          "VALUES (:E, DATE '2020-01-01', 1, :F, 12)",
          VarArrayOf({e, e}));
    }
    ExecutarSQLDireto(
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, TIPOINSCR, INSCRFEDERAL) VALUES (1, 1, 2, '529.982.247-25')");
    ExecutarSQLDireto(
        "INSERT INTO ESOCIALFASEAMENTO (TIPOAMBIENTE, CODIGOFASEAMENTO, TIPOEVENTO, DATA) VALUES (1, 1, 3, DATE "
        "'2018-05-01')");
    ExecutarSQLDireto(
        "INSERT INTO ESOCIALFASEAMENTO (TIPOAMBIENTE, CODIGOFASEAMENTO, TIPOEVENTO, DATA) VALUES (1, 2, 3, DATE "
        "'2021-10-01')");
  }
  void TearDown() override {
    SetDataHoraFixa(0);
    LimparExternalVars();
    eSocialMox().AtualizarEmpresas();
    FecharConexao();
    db_.reset();
  }
  static Variant Data(int a, int m, int d) { return Variant::FromDate(EncodeDate(a, m, d)); }
  static int Contar(const std::string& sql) { return ExecutarSQL(sql)->Fields(0)->AsInteger(); }
  static void Status(std::int64_t codigo, int status) {
    ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET STATUS = :S WHERE CODIGOESOCIALTRANSACAO = :C",
                      VarArrayOf({status, static_cast<long long>(codigo)}));
  }

  std::unique_ptr<TBancoTeste> db_;
};

// A recorded S-1299 rectified: a new transaction of operation 4 pointing at
// it with a copy of its data; the chain ends at the newest transmitted one;
// an unsent transaction can be excluded with its rows, a sent one not.
TEST_P(GravacaoeSocial, RetificacaoCadeiaEExclusao) {
  std::int64_t original = 0;
  {
    TTransacao t;
    original = TnMoxeSocialGravarEventoS1299::GravarEventoS1299(1, EncodeDate(2025, 7, 15),
                                                                TneSocialTipoOperacao::ntoInclusao, 1, 0, 1);
    t.Commit();
  }
  // the employer by CPF: inscription kind 2 and the 11 digits
  const std::string xml = DescompactarXML(
      ExecutarSQL("SELECT XML FROM ESOCIALXML WHERE CODIGOESOCIALTRANSACAO = :C",
                  VarArrayOf({static_cast<long long>(original)}))
          ->Fields(0)
          ->AsString());
  EXPECT_NE(xml.find("<tpInsc>2</tpInsc><nrInsc>52998224725</nrInsc>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("evtFechaEvPer/v_S_01_03_00"), std::string::npos) << xml;
  EXPECT_THROW(eSocialMox().RetificarTransacao(1, original), Exception);  // not processed yet
  Status(original, 8);
  const std::int64_t retif = eSocialMox().RetificarTransacao(1, original);
  auto r = ExecutarSQL(
      "SELECT T.OPERACAO, T.STATUS, T.CODIGOESOCIALTRANSACAORETIF, T.EVENTO, D.COMPET, D.TRANSDCTFWEB, "
      "D.INDAPURACAO FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1299 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
      "D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOESOCIALTRANSACAO = :C",
      VarArrayOf({static_cast<long long>(retif)}));
  ASSERT_EQ(r->RecordCount(), 1);
  EXPECT_EQ(r->FieldByName("OPERACAO")->AsInteger(), 4);
  EXPECT_EQ(r->FieldByName("STATUS")->AsInteger(), 0);
  EXPECT_EQ(r->FieldByName("CODIGOESOCIALTRANSACAORETIF")->AsLargeInt(), original);
  EXPECT_EQ(r->FieldByName("COMPET")->AsDateTime(), EncodeDate(2025, 7, 1));
  EXPECT_EQ(r->FieldByName("TRANSDCTFWEB")->AsString(), "S");
  // the chain: the rectification counts once transmitted
  EXPECT_EQ(TneSocialUtil::BuscarUltimaTransacaoRetificada(1, original), original);
  Status(retif, 15);
  EXPECT_EQ(TneSocialUtil::BuscarUltimaTransacaoRetificada(1, original), retif);
  EXPECT_EQ(TneSocialUtil::BuscarUltimaTransacaoRetificada(1, retif), retif);
  // exclusion: a sent transaction stays; an unsent one goes with its rows
  EXPECT_THROW(TneSocialUtil::ExcluirTransacao(1, retif), Exception);
  Status(retif, 3);
  TneSocialUtil::ExcluirTransacao(1, retif);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 1);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALDADOSS1299"), 1);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALXML"), 1);
}

// The S-1295 is due only while the newest S-1299 of the competence and
// apuração stands refused with occurrence 691 or 162.
TEST_P(GravacaoeSocial, S1295SoQuandoOS1299FoiRecusadoCom691Ou162) {
  auto gravar = [](int ind) {
    TTransacao t;
    const std::int64_t c = TnMoxeSocialGravarEventoS1299::GravarEventoS1299(
        1, EncodeDate(2025, 7, 15), TneSocialTipoOperacao::ntoInclusao, ind, 0, 0);
    t.Commit();
    return c;
  };
  auto ocorrencia = [](std::int64_t t, int seq, int codigo) {
    ExecutarSQLDireto(
        "INSERT INTO ESOCIALTRANSACAORETORNO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, SEQ, TIPO, CODIGO, DESCRICAO) "
        "VALUES (1, :T, :S, 1, :C, 'recusa')",
        VarArrayOf({static_cast<long long>(t), seq, codigo}));
  };
  auto pode = [](int a, int m, int ind) {
    return TnMoxeSocialGravarEventoS1295::PodeGravarEventoS1295(1, EncodeDate(a, m, 20), ind);
  };
  EXPECT_FALSE(pode(2025, 7, 1));  // no S-1299
  const std::int64_t primeiro = gravar(1);
  Status(primeiro, 3);
  ocorrencia(primeiro, 1, 100);
  EXPECT_FALSE(pode(2025, 7, 1));  // refused for another reason
  ocorrencia(primeiro, 2, 691);
  EXPECT_TRUE(pode(2025, 7, 1));
  EXPECT_FALSE(pode(2025, 8, 1));  // another competence
  EXPECT_FALSE(pode(2025, 7, 2));  // another apuração
  EXPECT_FALSE(TnMoxeSocialGravarEventoS1295::PodeGravarEventoS1295(2, EncodeDate(2025, 7, 1), 1));
  // a newer S-1299 processed: the closing went through
  const std::int64_t segundo = gravar(1);
  Status(segundo, 8);
  EXPECT_FALSE(pode(2025, 7, 1));
  // and refused again, with 162
  Status(segundo, 3);
  ocorrencia(segundo, 1, 162);
  EXPECT_TRUE(pode(2025, 7, 1));
  // the annual apuração of its own
  const std::int64_t anual = gravar(2);
  Status(anual, 3);
  ocorrencia(anual, 1, 162);
  EXPECT_TRUE(pode(2025, 7, 2));
}

// A table event recorded from the current row of a dataset, which stays on
// that row; a non-table event is refused.
TEST_P(GravacaoeSocial, OperacaoDeEventoDeTabela) {
  auto ds = ExecutarSQL("SELECT CODIGOEMPRESA, NOMEEMPRESA FROM EMPRESA ORDER BY 1");
  ds->Next();
  {
    // The recording itself, under the minimal document (the company has no
    // eSocial configuration for the published layout of S-1000).
    RegistrarMontadorXMLeSocial("S-1000", {});
    TTransacao t;
    eSocialMox().GravarOperacao(*ds, "S-1000", TneSocialTipoOperacao::ntoInclusao, EncodeDate(2025, 1, 1));
    t.Commit();
    RegistrarMontadoresXMLTabelaseSocial();
  }
  EXPECT_EQ(ds->FieldByName("CODIGOEMPRESA")->AsInteger(), 2);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 2 AND EVENTO = 'S-1000' AND "
                   "STATUS = 0 AND OPERACAO = 1"),
            1);
  const std::string xml = DescompactarXML(ExecutarSQL("SELECT XML FROM ESOCIALXML")->Fields(0)->AsString());
  EXPECT_NE(xml.find("<NOMEEMPRESA>Empresa 2</NOMEEMPRESA>"), std::string::npos) << xml;
  EXPECT_THROW(eSocialMox().GravarOperacao(*ds, "S-1200", TneSocialTipoOperacao::ntoInclusao, 0), Exception);
  EXPECT_TRUE(TneSocialUtil::EhEventoTabela("S-1080"));
  EXPECT_FALSE(TneSocialUtil::EhEventoTabela("S-1200"));
  EXPECT_EQ(TneSocialUtil::PegarNomeEvento(TneSocialEvento::neS1299), "S-1299");
  EXPECT_EQ(TneSocialUtil::PegarTabelaeSocialDados("S-2206"), "ESOCIALDADOSS2206");
  // the start of validity of the stored transaction comes from its date
  const std::int64_t codigo = ExecutarSQL("SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO")->Fields(0)->AsLargeInt();
  auto evento = eSocialMox().Evento("S-1000");
  evento->CarregarDadosArquivo(2, codigo);
  EXPECT_EQ(evento->InicioValidade(), EncodeDate(2025, 1, 1));
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE DATAINICIOVALIDADE = DATE '2025-01-01'"), 1);
  EXPECT_THROW(eSocialMox().Evento("S-1005")->CarregarDadosArquivo(2, codigo), Exception);
  auto cds = eSocialMox().MontarCDS({{"CODIGOEMPRESA", 2}, {"NOME", "Empresa 2"}, {"DATA", Data(2025, 1, 1)}});
  ASSERT_EQ(cds->RecordCount(), 1);
  EXPECT_EQ(cds->FieldByName("CODIGOEMPRESA")->AsInteger(), 2);
  EXPECT_EQ(cds->FieldByName("NOME")->AsString(), "Empresa 2");
  EXPECT_EQ(cds->FieldByName("DATA")->AsDateTime(), EncodeDate(2025, 1, 1));
}

// The phasing calendar and the DCTFWeb rule for a company list.
TEST_P(GravacaoeSocial, FaseamentoEDCTFWeb) {
  auto& f = ControleDataFaseamentoeSocial();
  EXPECT_TRUE(f.AtendeFaseamento(1, 1, EncodeDate(2018, 5, 1), 3));
  EXPECT_FALSE(f.AtendeFaseamento(1, 1, EncodeDate(2018, 4, 30), 3));
  EXPECT_FALSE(f.AtendeFaseamento(1, 9, EncodeDate(2025, 1, 1), 3));  // no calendar row
  EXPECT_TRUE(f.AtendeFaseamentoEnvio(1, 1, EncodeDate(2025, 1, 1), 3));
  EXPECT_EQ(f.DataFaseamento(1, 2, 3), EncodeDate(2021, 10, 1));
  EXPECT_TRUE(TTransDCTFWeb::TransmissaoDCTFWebVigente("1", EncodeDate(2021, 9, 1)));
  EXPECT_FALSE(TTransDCTFWeb::TransmissaoDCTFWebVigente("1;2", EncodeDate(2021, 9, 1)));  // group 2 from 10/2021
  EXPECT_TRUE(TTransDCTFWeb::TransmissaoDCTFWebVigente("1;2", EncodeDate(2021, 10, 1)));
  EXPECT_FALSE(TTransDCTFWeb::TransmissaoDCTFWebVigente("9", EncodeDate(2021, 10, 1)));  // no configuration
  EXPECT_EQ(TTransDCTFWeb::RespostaPadrao("2", EncodeDate(2021, 9, 1)), 0);
  EXPECT_EQ(TTransDCTFWeb::RespostaPadrao("2", EncodeDate(2021, 10, 1)), 1);
  // no list: the active company's answer, as before
  SetarValorExternalVar("gCodigoEmpresaAtiva", "2");
  EXPECT_FALSE(TTransDCTFWeb::TransmissaoDCTFWebVigente("", EncodeDate(2021, 9, 1)));
  EXPECT_TRUE(TTransDCTFWeb::TransmissaoDCTFWebVigente("", EncodeDate(2021, 10, 1)));
}

// The phasing check of a selection raises for the first company whose
// sending date is still ahead and leaves the dataset on its first row.
TEST_P(GravacaoeSocial, ValidarDataEnvioFaseamento) {
  auto ds = ExecutarSQL(
      "SELECT E.CODIGOEMPRESA, E.NOMEEMPRESA, 2 AS FASEAMENTO, CAST(NULL AS DATE) AS DATAENVIOPERIODICOS FROM "
      "EMPRESA E ORDER BY 1",
      Variant(), true, true);
  TneSocialUtil::ValidarDataEnvioFaseamento(*ds, 3);  // no dates: passes
  ds->Last();
  ds->Edit();
  ds->FieldByName("DATAENVIOPERIODICOS")->SetAsDateTime(EncodeDate(2025, 9, 1));
  ds->Post();
  try {
    TneSocialUtil::ValidarDataEnvioFaseamento(*ds, 3);
    ADD_FAILURE() << "sem erro";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("A empresa 2 - Empresa 2 pertence ao Grupo 2"), std::string::npos)
        << e.what();
    EXPECT_NE(std::string(e.what()).find("01/09/2025"), std::string::npos);
  }
  EXPECT_EQ(ds->FieldByName("CODIGOEMPRESA")->AsInteger(), 1);
}

// The intermittent calculation's refresh clears the marks of the workers'
// receipts of the competence (of the call asked, all for call 0) and of
// their payroll rows of the assessment, by CPF within the company: eleven
// workers at once, then one alone. A CPF stored with a trailing blank is
// found as the database's "=" finds it (Firebird pads, PostgreSQL not).
TEST_P(GravacaoeSocial, RecibosIntermitentesDesmarcadosPeloCpf) {
  const bool fb = GetParam() == TTipoCon::FireBird;
  auto cpf = [](int p) { return "100000000" + std::string(p < 10 ? "0" : "") + std::to_string(p); };
  for (int p = 1; p <= 13; ++p)
    ExecutarSQLDireto("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (:P, :N, :C)",
                      VarArrayOf({p, "Pessoa " + std::to_string(p), cpf(p) + (p == 12 ? " " : "")}));
  auto contrato = [](int e, int f, int p) {
    ExecutarSQLDireto("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                      "DATAADM) VALUES (:E, :F, :P, 1, DATE '2024-01-01')",
                      VarArrayOf({e, f, p}));
  };
  for (int f = 1; f <= 13; ++f) contrato(1, f, f);
  contrato(2, 1, 1);  // the same worker in another company
  auto recibo = [](int e, int f, int conv, Variant compet) {
    ExecutarSQLDireto("INSERT INTO RECIBOINTERMITENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, "
                      "CODIGOTIPOCALC, SEQRECIBOINTERMITENTE, GEROUTRANSACAOESOCIAL1200, GEROUTRANSACAOESOCIAL1210) "
                      "VALUES (:E, :F, :V, :C, 1, 1, 1, 1)",
                      VarArrayOf({e, f, conv, compet}));
  };
  for (int f = 1; f <= 13; ++f) recibo(1, f, 1, Data(2025, 1, 1));
  recibo(1, 2, 2, Data(2025, 1, 1));
  recibo(1, 11, 2, Data(2025, 1, 1));
  recibo(1, 1, 1, Data(2025, 2, 1));
  recibo(2, 1, 1, Data(2025, 1, 1));
  for (const auto& [periodo, compet, pgto] :
       {std::tuple{1, Data(2025, 1, 1), Data(2025, 1, 31)}, std::tuple{2, Data(2025, 2, 1), Data(2025, 2, 28)}})
    ExecutarSQLDireto("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAPGTO) "
                      "VALUES (1, :P, 1, :C, :D)",
                      VarArrayOf({periodo, compet, pgto}));
  for (const auto& [f, periodo, gerar] : {std::tuple{1, 1, 1}, std::tuple{1, 2, 1}, std::tuple{3, 1, 2},
                                          std::tuple{11, 1, 1}, std::tuple{13, 1, 1}})
    ExecutarSQLDireto("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, GERARESOCIAL, "
                      "GEROUTRANSACAOESOCIAL1200, GEROUTRANSACAOESOCIAL1210) VALUES (1, :F, :P, :G, 1, 1)",
                      VarArrayOf({f, periodo, gerar}));

  const TDateTime janeiro = EncodeDate(2025, 1, 15);
  TnMoxeSocialGravarEventoS1200 s1200("1", janeiro, 0, true);
  for (int p = 1; p <= 10; ++p) s1200.AtualizarReciboIntermitenteEnviadaEsocial(1, 0, janeiro, cpf(p));
  s1200.AtualizarReciboIntermitenteEnviadaEsocial(1, 0, janeiro, cpf(12));
  s1200.Aplicar();
  TnMoxeSocialGravarEventoS1210 s1210("1", janeiro, 0, true);
  s1210.AtualizarReciboIntermitenteEnviadaEsocial(1, 1, janeiro, cpf(11));
  s1210.Aplicar();

  auto linhas = [](const std::string& sql) {
    std::vector<std::string> r;
    auto ds = ExecutarSQL(sql);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string l;
      for (int i = 0; i < ds->FieldCount(); ++i) l += (i ? "|" : "") + ds->Fields(i)->AsString();
      r.push_back(l);
    }
    return r;
  };
  const std::string m12 = fb ? "0" : "1";
  EXPECT_EQ(linhas("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, EXTRACT(MONTH FROM COMPET), "
                   "GEROUTRANSACAOESOCIAL1200, GEROUTRANSACAOESOCIAL1210 FROM RECIBOINTERMITENTE ORDER BY 1, 2, 3, 4"),
            (std::vector<std::string>{"1|1|1|1|0|1", "1|1|1|2|1|1", "1|2|1|1|0|1", "1|2|2|1|0|1", "1|3|1|1|0|1",
                                      "1|4|1|1|0|1", "1|5|1|1|0|1", "1|6|1|1|0|1", "1|7|1|1|0|1", "1|8|1|1|0|1",
                                      "1|9|1|1|0|1", "1|10|1|1|0|1", "1|11|1|1|1|0", "1|11|2|1|1|1",
                                      "1|12|1|1|" + m12 + "|1", "1|13|1|1|1|1", "2|1|1|1|1|1"}));
  EXPECT_EQ(linhas("SELECT CODIGOFUNCCONTR, CODIGOPERCALCULO, GEROUTRANSACAOESOCIAL1200, GEROUTRANSACAOESOCIAL1210 "
                   "FROM FUNCPERCALCULO ORDER BY 1, 2"),
            (std::vector<std::string>{"1|1|0|1", "1|2|1|1", "3|1|1|1", "11|1|1|0", "13|1|1|1"}));
}

}  // namespace pl::teste
