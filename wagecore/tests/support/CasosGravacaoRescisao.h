#pragma once
// Cases run unchanged on Firebird and on PostgreSQL: the recording of a
// termination (event rows, FGTS positions of the termination row, the
// rounding of the FGTS paid through the GRRF, the salaries of the months
// before it, apportioned parts) and its failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoMensal.h"
#include "wagecore/results/nmoxOGravacaoRescisao.h"
#include "wagecore/run-and-flow/nmoxOCalculoArredGRRF.h"

namespace teste {

// Termination 1 of contract 7 on 20 June 2024 (type 60), its cause issuing
// the GRFC, FGTS at 8 % and a fine of 40 %. The month FGTS (820) is 239.98
// on 3 000.00 and the 13th-salary notice FGTS (823) 40.01 on 500.00: the GRRF
// brings them to 240.00 and 40.00 and the fine's base up by the 0.01 left.
// March to May paid the monthly payrolls the last salaries are read from.
class CasosGravacaoRescisao : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    for (const char* sql : {
             "INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, EMITEGRFC, JUSTACAUSA) VALUES (2, 'Sem justa causa', "
             "'1', '0')",
             "INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, EMITEGRFC, JUSTACAUSA) VALUES (3, 'Pedido', '0', "
             "'0')",
             "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, TIPORESCISAO, FGTSMESANT, "
             "PERCMULTAFGTS, PERCMULTAADICFGTS, CODIGOCAUSA) VALUES (1, 7, 1, DATE '2024-06-20', 1, 1, 40, 0, 2)",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, REMUNRESCISAO, REMUNSEGDESEMPPENANT) "
             "VALUES (100, 'Salário', '01.01.01.01', 2, 2)",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, REMUNRESCISAO, REMUNSEGDESEMPPENANT) "
             "VALUES (200, 'Horas extras', '02.02.01', 1, 1)",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, REMUNRESCISAO, REMUNSEGDESEMPPENANT) "
             "VALUES (300, 'Outro', '02.02.02', 0, 0)",
         })
      pl::ExecutarSQLDireto(sql);
    // Monthly payrolls of March, April and May.
    for (int mes : {3, 4, 5}) {
      const std::string m = "2024-0" + std::to_string(mes);
      const std::string fim = mes == 4 ? "30" : "31";
      pl::ExecutarSQLDireto("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
                            "DATAINICIALFOLHA, DATAFINALFOLHA) VALUES (1, " +
                            std::to_string(mes) + ", 1, DATE '" + m + "-01', DATE '" + m + "-01', DATE '" + m + "-" +
                            fim + "')");
    }
    // March: 900 integral. April: on leave the whole month. May: 1 000
    // integral, 440 proportional, 10 days of leave.
    CalculoEvento(3, 100, 900);
    CalculoEvento(4, 100, 1000);
    CalculoEvento(5, 100, 1000);
    CalculoEvento(5, 200, 440);
    CalculoEvento(5, 300, 77);
    Afastamento("2024-04-01", "2024-04-30", "NULL");
    Afastamento("2024-05-11", "2024-05-20", "NULL");

    resc = std::make_unique<TnBlocosRescisao>(GetParam());
    blocos = std::make_unique<TnBlocosGravacao>(GetParam());
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCodigoTipoCalc = tncfRescisao;
    c.FRescisaoComplementar = 1;
    c.FCalculoComProcessos = true;
    c.FCompet = pl::EncodeDate(2024, 6, 1);
    c.FDataInicial = pl::EncodeDate(2024, 6, 1);
    c.FDataFinal = pl::EncodeDate(2024, 6, 30);
    c.FDataDemFunc = pl::EncodeDate(2024, 6, 20);
    c.FDataPgto = pl::EncodeDate(2024, 6, 30);
    c.FAvos13ComLicMat = 4;
    Admissao(pl::EncodeDate(2020, 1, 1));
    c.FcurFuncSalario = std::make_unique<pl::TnClientDataSet>();
    c.FcurFuncSalario->AddField("VALORSAL", pl::ftFloat);
    c.FcurFuncSalario->CreateDataSet();
    c.FcurFuncSalario->AppendRecord({3000.0});
    c.FcurTipoContrato = std::make_unique<pl::TnClientDataSet>();
    for (int i = 0; i < 13; ++i) c.FcurTipoContrato->AddField("C" + std::to_string(i), i == 12 ? pl::ftString : pl::ftFloat, 1);
    c.FcurTipoContrato->CreateDataSet();
    c.FcurTipoContrato->AppendRecord({0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 8.0, 0.0, 0.0, 0.0, 0.0, 0.0, std::string("0")});
    c.FcurTipoContrato->First();
    CarregarRescisao();

    Evento(100, "01.01.01.01", 1, 3000, 30, 3000);
    Evento(810, "98.03.01", 81, 3000, 0, 200);
    Evento(820, "98.01.01", 82, 3000, 8, 239.98);
    Evento(821, "98.01.02", 82, 1000, 8, 80);
    Evento(822, "98.01.07", 82, 5000, 40, 2000);
    Evento(823, "98.01.06", 82, 500, 8, 40.01);
    Evento(5020, "99.01.01", 90, 0, 0, 2500);
    Evento(13970, "99.09.70", 0, 0, 0, 100).Gravar = false;
    Evento(13971, "99.09.71", 0, 0, 0, 3000).Gravar = false;
    // Previous-month FGTS below what earlier terminations recorded.
    TDadosEvento& e13975 = Evento(13975, "98.01.08", 0, 900, 0, 0);
    e13975.DiferencaBase = 100;
    e13975.Gravar = false;

    apoio.CodigoUsuario = 42;
    apoio.DataHora = pl::EncodeDate(2024, 6, 30) + 0.5;
    apoio.MesAnterior = {1000, 0, 0};
    apoio.CriarCdsArredGRRF = [] { return CriarCdsArredGRRF(); };
    apoio.AjustarEventosGRRF = [this] { chamadas.emplace_back("AjustarGRRF"); };
    apoio.AcumularIRRF = [](TDadosEvento& ev, TDadoIRRF& irrf) {
      irrf.AInsIRRFNorm = true;
      irrf.ABaseIRRFNormal += ev.Base;
      irrf.AValorIRRFNormal += ev.Valor;
    };
    apoio.AcumularDebitoFolha = [](TDadosEvento& ev, TDadoDebitoFolha& d) {
      if (ev.CodigoEvento == 5020) d.Total += ev.Valor;
    };
    apoio.AtualizarContrSind = [this](TDadosEvento&) { ++contrSind; };
    apoio.AtualizarParcelaVale = [this](TDadosEvento& ev) {
      if (ev.CodigoEvento == 5020) {
        upd[ruEmprestimoGarantia].SetAsString("1");
        upd[ruMatriculaConsignataria].SetAsString("M-9");
        upd[ruContratoEmprestimo].SetAsString("C-77");
      }
    };
    apoio.GravarPensaoJud = [this](bool) { chamadas.emplace_back("PensaoJud"); };
    apoio.GravarPlanoSaude = [this](bool) { chamadas.emplace_back("PlanoSaude"); };
    apoio.GravarIRRF = [this](double base, double valor, int tipo, int origem) {
      chamadas.push_back("IRRF " + std::to_string(tipo) + " " + std::to_string(origem) + " " +
                         std::to_string(static_cast<int>(base)) + " " + std::to_string(static_cast<int>(valor)));
    };
    apoio.GravarDebitoFolha = [this](TDadoDebitoFolha& d) {
      chamadas.push_back("Debito " + std::to_string(d.TipoMovimento) + " " + std::to_string(static_cast<int>(d.Total)));
    };
    apoio.PreencherCodigoFPAS = [](pl::TParams& p) { p[ruCodigoFPAS].SetAsString("515"); };
    apoio.InserirCaged = [this](int, int, pl::TDateTime, double valor) {
      chamadas.push_back("Caged " + std::to_string(static_cast<int>(valor)));
    };
    apoio.AbrirCursor = [](const std::string& sql, const std::string&, const pl::TParams& prm) {
      return pl::ExecutarSQL(sql, prm);
    };
    apoio.VerificaEventoLancadoNaoCalc = [this] { chamadas.emplace_back("Verifica"); };
    apoio.AlterarFormaEnvioeSocialCalculo = [this] { chamadas.emplace_back("FormaEnvio"); };
  }
  void TearDown() override {
    pl::FecharConexao();
    db_.reset();
  }
  void CalculoEvento(int periodo, int evento, double valor) {
    pl::ExecutarSQLDireto("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
                          "VALOREVENTO) VALUES (1, 7, :P, :E, :V)",
                          pl::Variant({periodo, evento, valor}));
  }
  void Afastamento(const std::string& inicio, const std::string& fim, const std::string& diasLicMedica) {
    pl::ExecutarSQLDireto("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, "
                          "DIASLICMEDICA, DATATERMINO) VALUES (1, 7, DATE '" +
                          inicio + "', 1, 1, " + diasLicMedica + ", DATE '" + fim + "')");
  }
  // The termination row as the run reads it.
  void CarregarRescisao() {
    c.curRescisao = pl::ExecutarSQL("Rescisao01", pl::Variant({1, 7, 1}));
    c.curRescisao->First();
  }
  void Admissao(pl::TDateTime data) {
    c.FcurFuncionario = std::make_unique<pl::TnClientDataSet>();
    for (const char* campo : {"C0", "CODIGOEMPRESA", "CODIGOFUNCCONTR", "C3"}) c.FcurFuncionario->AddField(campo, pl::ftInteger);
    c.FcurFuncionario->AddField("DATAADM", pl::ftDate);
    c.FcurFuncionario->CreateDataSet();
    c.FcurFuncionario->AppendRecord({0, 1, 7, 0, pl::Variant::FromDate(data)});
  }
  TDadosEvento& Evento(int codigo, const char* estrutura, int proced, double base, double refer, double valor) {
    auto e = std::make_unique<TDadosEvento>(codigo);
    e->CodigoEstrut = estrutura;
    e->CodigoProced = proced;
    e->Base = base;
    e->Referencia = refer;
    e->Valor = valor;
    e->Gravar = e->GravarEvento = true;
    c.FEventoCalculado.push_back(std::move(e));
    return *c.FEventoCalculado.back();
  }
  TDadosRateio& Rateio(int codigo, double centroCusto, double percentual) {
    auto r = std::make_unique<TDadosRateio>(codigo, centroCusto, 0, 0);
    r->Gravar = r->GravarEvento = true;
    c.FRateioCalculado.push_back(std::move(r));
    TDadosRateioBase* base = nullptr;
    c.EncontrarRateioBase(codigo, centroCusto, 0, 0, base, true);
    base->Percentual = percentual;
    return *c.FRateioCalculado.back();
  }
  void Gravar() {
    pl::nDMConexao()->StartTransaction(1);
    GravarRescisao(c, *resc, *blocos, PrepararListaRescisaoUpd(upd), apoio);
    pl::nDMConexao()->Commit(1);
  }
  std::string Falha() {
    pl::nDMConexao()->StartTransaction(1);
    std::string mensagem;
    try {
      GravarRescisao(c, *resc, *blocos, PrepararListaRescisaoUpd(upd), apoio);
    } catch (const std::exception& e) {
      mensagem = e.what();
    }
    return mensagem;
  }
  std::vector<std::string> Linhas(const std::string& sql) {
    std::vector<std::string> r;
    for (auto ds = pl::ExecutarSQL(sql); !ds->Eof(); ds->Next()) {
      std::string linha;
      for (int i = 0; i < ds->FieldCount(); ++i)
        linha += (i ? " " : "") + (ds->Fields(i)->IsNull() ? std::string("-") : Texto(*ds->Fields(i)));
      r.push_back(linha);
    }
    return r;
  }
  static std::string Texto(const pl::TField& f) {
    if (f.DataType() == pl::ftFloat || f.DataType() == pl::ftBCD || f.DataType() == pl::ftFMTBcd) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.2f", f.AsFloat());
      return buf;
    }
    return f.AsString();
  }
  std::string Rescisao(const std::string& colunas) {
    return Linhas("SELECT " + colunas + " FROM RESCISAO WHERE CODIGOFUNCCONTR = 7").at(0);
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TCalculoContainer c;
  std::unique_ptr<TnBlocosRescisao> resc;
  std::unique_ptr<TnBlocosGravacao> blocos;
  pl::TParams upd;
  TnApoioGravacaoRescisao apoio;
  std::vector<std::string> chamadas;
  int contrSind = 0;
};

TEST_P(CasosGravacaoRescisao, GravaEventosFGTSDaRescisaoEArredondamentoDaGRRF) {
  Gravar();
  // The events to record, with their recorder; the GRRF took the month FGTS
  // to 240.00 and the notice FGTS to 40.00, and the fine's base up by 0.01.
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, BASEEVENTO, VALOREVENTO, COMPLEMENTAR, CODIGOUSUARIO FROM RESCISAOEVENTO "
                   "ORDER BY CODIGOEVENTO"),
            (std::vector<std::string>{"100 3000.00 3000.00 1 42", "810 3000.00 200.00 1 42", "820 3000.00 240.00 1 42",
                                      "821 1000.00 80.00 1 42", "822 5000.01 2000.00 1 42", "823 500.00 40.00 1 42",
                                      "5020 0.00 2500.00 1 42"}));
  // 13975 below the earlier terminations' base: previous-month base 0, the
  // 13th-salary one 100, taken out of the month FGTS of a type 60.
  EXPECT_EQ(Rescisao("BASEMESANT, BASEMESANT13, VALORMESANT, BASEMES, BASEMES13, VALORMES"),
            "0.00 100.00 0.00 3000.00 -100.00 240.00");
  EXPECT_EQ(Rescisao("BASEINDEN, BASEINDEN13, VALORINDEN, REMMULTA, VALORMULTA"),
            "1000.00 500.00 120.00 5000.01 2000.00");
  EXPECT_EQ(Rescisao("CODIGOFPAS, AVOS13LICMAT, EMPRESTIMOGARANTIAFGTS, MATRICULACONSIGNATARIAFGTS, "
                     "NUMEROCONTRATOEMPRESTIMOFGTS"),
            "515 4 1 M-9 C-77");
  // Debit movement 8, IRRF origin 8; CAGED 3 000 / 30 days * 30 + 100.
  EXPECT_EQ(chamadas, (std::vector<std::string>{"AjustarGRRF", "PensaoJud", "PlanoSaude", "Debito 8 2500",
                                                "IRRF 1 8 3000 200", "Caged 3100", "Verifica", "FormaEnvio"}));
  // Every event updates union contributions and loans, recorded or not.
  EXPECT_EQ(contrSind, 10);
}

TEST_P(CasosGravacaoRescisao, SemGRFCZeraOFGTSEOEmprestimoENaoArredonda) {
  pl::ExecutarSQLDireto("UPDATE RESCISAO SET CODIGOCAUSA = 3");
  CarregarRescisao();
  Gravar();
  EXPECT_EQ(Rescisao("BASEMESANT, BASEMESANT13, VALORMESANT, BASEMES, BASEMES13, VALORMES"),
            "0.00 0.00 0.00 0.00 0.00 0.00");
  EXPECT_EQ(Rescisao("BASEINDEN, BASEINDEN13, VALORINDEN, REMMULTA, VALORMULTA"), "0.00 0.00 0.00 0.00 0.00");
  EXPECT_EQ(Rescisao("EMPRESTIMOGARANTIAFGTS, MATRICULACONSIGNATARIAFGTS, NUMEROCONTRATOEMPRESTIMOFGTS"), "- - -");
  EXPECT_EQ(Linhas("SELECT VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEVENTO IN (820, 823) ORDER BY CODIGOEVENTO"),
            (std::vector<std::string>{"239.98", "40.01"}));
}

// The SEFIP reads the FGTS bases of a termination paid through the GRRF
// from REMMESANT, REMMESANT13, REMMES, REMMES13, REMINDEN and REMINDEN13,
// the columns the FGTS correction of terminations rewrites: the recording
// writes them with the bases it writes beside them (the case above: 13975
// leaves 0 and 100 before the month, 3 000.00 and -100 in the month, the
// notice 1 000.00 and 500.00); a cause without GRFC leaves them 0.
TEST_P(CasosGravacaoRescisao, GravaAsBasesDoFGTSNasColunasQueASEFIPLe) {
  const struct {
    int Causa;
    const char* Bases;
  } casos[] = {{2, "0.00 100.00 3000.00 -100.00 1000.00 500.00"}, {3, "0.00 0.00 0.00 0.00 0.00 0.00"}};
  for (const auto& k : casos) {
    SCOPED_TRACE("causa " + std::to_string(k.Causa));
    // What an earlier case recorded is removed first, as the calculation does.
    for (const char* t : {"RESCISAOEVENTO", "RESCISAORATEIO"}) pl::ExecutarSQLDireto(std::string("DELETE FROM ") + t);
    pl::ExecutarSQLDireto("UPDATE RESCISAO SET CODIGOCAUSA = " + std::to_string(k.Causa));
    CarregarRescisao();
    Gravar();
    EXPECT_EQ(Rescisao("REMMESANT, REMMESANT13, REMMES, REMMES13, REMINDEN, REMINDEN13"), k.Bases);
    EXPECT_EQ(Rescisao("BASEMESANT, BASEMESANT13, BASEMES, BASEMES13, BASEINDEN, BASEINDEN13"), k.Bases);
  }
}

TEST_P(CasosGravacaoRescisao, Tipo5MantemAvisoEMultaSemOFGTSDoMes) {
  pl::ExecutarSQLDireto("UPDATE RESCISAO SET TIPORESCISAO = 5");
  CarregarRescisao();
  Gravar();
  EXPECT_EQ(Rescisao("BASEMESANT13, BASEMES, BASEMES13, BASEINDEN, VALORINDEN, REMMULTA, VALORMULTA"),
            "0.00 0.00 0.00 1000.00 120.00 5000.01 2000.00");
}

TEST_P(CasosGravacaoRescisao, UltimosSalariosERemuneracaoDaRescisao) {
  Gravar();
  // March 900; April 30 days of leave: 0; May 1 000 + 440 / (30 - 10) * 30.
  // The termination remuneration: 1 000 + 440 / (31 - 10) * 30.
  EXPECT_EQ(Rescisao("REMUNANTEPENULT, REMUNPENULT, REMUNULT, REMUNRESC"), "900.00 0.00 1660.00 1628.57");
}

TEST_P(CasosGravacaoRescisao, MesSemLinhasFicaEmZeroNoSeuLugar) {
  // Rows only in the third and the first month back: each in its own place.
  pl::ExecutarSQLDireto("DELETE FROM CALCULOEVENTO WHERE CODIGOPERCALCULO = 4");
  pl::ExecutarSQLDireto("DELETE FROM AFASTAMENTO WHERE DATAAFAST = DATE '2024-04-01'");
  Gravar();
  EXPECT_EQ(Rescisao("REMUNANTEPENULT, REMUNPENULT, REMUNULT"), "900.00 0.00 1660.00");
}

TEST_P(CasosGravacaoRescisao, RemuneracaoPelosDiasTrabalhados) {
  // 9 days of leave in May leave 22 days worked: 1 000 + 440 / 22 * 30.
  pl::ExecutarSQLDireto("UPDATE AFASTAMENTO SET DATATERMINO = DATE '2024-05-19' WHERE DATAAFAST = DATE '2024-05-11'");
  Gravar();
  EXPECT_EQ(Rescisao("REMUNRESC"), "1600.00");
}

TEST_P(CasosGravacaoRescisao, LicencaMedicaContaAposSeusDias) {
  // A leave of 10 days with 15 medical-leave days the employer pays counts
  // nothing: May's salary is the whole month's, and so is the termination
  // remuneration (1 000 + 440 / 31 * 30).
  pl::ExecutarSQLDireto("UPDATE AFASTAMENTO SET DIASLICMEDICA = 15 WHERE DATAAFAST = DATE '2024-05-11'");
  Gravar();
  EXPECT_EQ(Rescisao("REMUNULT, REMUNRESC"), "1440.00 1425.81");
}

TEST_P(CasosGravacaoRescisao, ComplementarRateiaCadaEventoEGravaAsPartes) {
  c.FCodigoTipoCalc = tncfRescisaoCompl;
  c.FEventoCalculado.clear();
  Evento(100, "01.01.01.01", 1, 100, 30, 100);
  Evento(700, "98.07.01", 90, 0, 0, 5);  // no part: recorded without split
  Rateio(100, 11, 1.0 / 3);
  Rateio(100, 12, 1.0 / 3);
  Rateio(100, 13, 1.0 / 3);
  Gravar();
  // Three thirds of 100.00: the last part takes the cent left.
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, SEQ, CODIGOCENTROCUSTO, VALOREVENTO, COMPLEMENTAR FROM RESCISAORATEIO "
                   "ORDER BY SEQ"),
            (std::vector<std::string>{"100 1 11 33.33 1", "100 2 12 33.33 1", "100 3 13 33.34 1"}));
  EXPECT_EQ(chamadas[3], "Debito 9 0");
}

TEST_P(CasosGravacaoRescisao, ComplementarSemParteDoEventoParaAGravacao) {
  c.FCodigoTipoCalc = tncfRescisaoCompl;
  Rateio(100, 11, 1);
  EXPECT_EQ(Falha(),
            "Inserção dados rescisão erro: \r\n"
            "Avaliar configurações de Centro de Custo em relação ao cálculo da rescisão Normal!\r\n"
            "- Conferir Histórico de Local\r\n"
            "- Conferir Percentual de Rateio\r\n"
            "- Conferir Horas Normais é Critério de Rateio");
  pl::nDMConexao()->RollBack(1);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAOEVENTO"), std::vector<std::string>{"0"});
  EXPECT_EQ(std::find(chamadas.begin(), chamadas.end(), "Verifica"), chamadas.end());
}

TEST_P(CasosGravacaoRescisao, FalhaNoMeioDesfazTudoNaTransacao) {
  apoio.GravarIRRF = nullptr;
  EXPECT_EQ(Falha(), "Inserção dados rescisão erro: \r\nTmoxOCalculo.GravarIRRF: não disponível ainda");
  // The event rows were written before the failure ...
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAOEVENTO"), std::vector<std::string>{"7"});
  pl::nDMConexao()->RollBack(1);
  // ... and go with the transaction; the termination row is as it was.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAOEVENTO"), std::vector<std::string>{"0"});
  EXPECT_EQ(Rescisao("BASEMES, VALORMES, REMUNRESC, CODIGOFPAS"), "- - - -");
  EXPECT_EQ(chamadas, (std::vector<std::string>{"AjustarGRRF", "PensaoJud", "PlanoSaude", "Debito 8 2500"}));
}

TEST_P(CasosGravacaoRescisao, MemoriaDaRemuneracaoDaRescisao) {
  c.FUtilMemCalc = true;
  pl::TnDMMemoriaCalculo* mem = pl::MemCalc();
  mem->NovaMemoria();
  mem->IdRemuneracaoRescisao = mem->AddMemCalc(0, "Remuneração Rescisão", 0, 0, 0, 1, 1, 1);
  Gravar();
  const std::string texto = mem->ParaTexto();
  pl::DestroyMemCalc();
  for (const char* linha : {"Base Cálculo", "Integral", "100-Salário", "Proporcional", "200-Horas extras",
                            "Fórmula: (Bs Calc Proporcional / Dias Trabalhados * 30) + Bs Calc Integral",
                            "Cálculo: (440", " / 21 * 30) + 1"})
    EXPECT_NE(texto.find(linha), std::string::npos) << linha << "\n" << texto;
  EXPECT_EQ(texto.find("300-Outro"), std::string::npos) << texto;
}

TEST_P(CasosGravacaoRescisao, SemProcessosNaoGravaNada) {
  c.FCalculoComProcessos = false;
  Gravar();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAOEVENTO"), std::vector<std::string>{"0"});
  EXPECT_TRUE(chamadas.empty());
}

}  // namespace teste
