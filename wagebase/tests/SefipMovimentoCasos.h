#pragma once
// The SEFIP movement cursor and records 32 of one worker on a fresh database
// (Firebird, and PostgreSQL with FOLHA_PG): the worker walk's state is set by
// hand, the lines are read back without a file (FGTS Digital mode).
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Aviso.h"
#include "wagebase/fgts-sefip/nmoxOSefip.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_sefip_mov {

using pl::EncodeDate;
using pl::Variant;

class TSefipMovimento : public TmoxOSefip {
 public:
  // The state the worker walk leaves after the record 30 of `contrato`.
  void Trabalhador(pl::TDateTime compet, int contrato, const std::string& categoria = "01", int codigo = 115,
                   int estab = 1, int categESocial = 101) {
    DataInicial = compet;
    DataFinal = pl::EndOfTheMonth(compet);
    FCompetIni = compet;
    ACodigoImposto = codigo;
    FTipoArquivo = pl::TnSefipTipoArquivo::staNormal;
    ACodigoEmpresa = 1;
    ACodigoEstab = estab;
    ACodigoFuncContr = contrato;
    ACategESocialTipo30 = categESocial;
    AEofTipo10 = AEofTipo30 = true;
    FLinhaTipo30 = "30" + std::string(49, 'x') + categoria + pl::PreencherDireita("JOSE DA SILVA", 70) +
                   std::string(237, 'y');
    SetEhFGTSDigital(true);
  }
  // The records 32: code, date and FGTS indicator of each, joined by blanks.
  // Read from the worker's own statement and from the statement of the whole
  // company the worker walk opens, which must agree.
  std::string Registros() {
    const std::string r = RegistrosPor(false);
    EXPECT_EQ(RegistrosPor(true), r) << "cursor of the whole company";
    return r;
  }
  // The cursor's rows as CODIGOMOV/TIPO, joined by blanks (both ways).
  std::string Cursor() {
    const std::string r = CursorPor(false);
    EXPECT_EQ(CursorPor(true), r) << "cursor of the whole company";
    return r;
  }
  std::string RegistrosPor(bool daEmpresa) {
    if (daEmpresa) AbrirMovimentosTipo32();
    const std::string r = Ler();
    if (daEmpresa) FecharMovimentosTipo32();
    return r;
  }
  // The records 32 of the current worker, with whichever cursor is open.
  std::string Ler() {
    InicializaTipo32();
    std::string r;
    while (RegistroTipo32()) {
      EXPECT_EQ(ALinha.size(), 360u);
      EXPECT_EQ(ALinha.substr(2, 121), FLinhaTipo30.substr(2, 121));
      r += (r.empty() ? "" : " ") + pl::Trim(ALinha.substr(123, 2)) + "@" + ALinha.substr(125, 8) +
           pl::Trim(ALinha.substr(133, 1));
    }
    FinalizaTipo32();
    EXPECT_FALSE(cTipo32);
    return r;
  }
  std::string CursorPor(bool daEmpresa) {
    if (daEmpresa) AbrirMovimentosTipo32();
    InicializaTipo32();
    std::string r;
    if (cTipo32)
      for (cTipo32->First(); !cTipo32->Eof(); cTipo32->Next())
        r += (r.empty() ? "" : " ") + pl::Trim(cTipo32->FieldByName("CODIGOMOV")->AsString()) + "/" +
             cTipo32->FieldByName("TIPO")->AsString();
    FinalizaTipo32();
    if (daEmpresa) FecharMovimentosTipo32();
    return r;
  }
  using TmoxOSefip::AbrirMovimentosTipo32;
  using TmoxOSefip::FecharMovimentosTipo32;
  using TmoxOSefip::FMovimentosTipo32;
  using TmoxOSefip::GetSQLGeralParaRegistro32;
};

class SefipMovimento : public teste_regras::BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    const char* s = "CODIGOSIT, DESCRSIT, TIPOSIT, TIPOAFASTSEFIP, TIPORETORNOSEFIP";
    Inserir("SITUACAO", s, pl::VarArrayOf({1, "DOENCA", "03", "P1", "Z5"}));
    Inserir("SITUACAO", s, pl::VarArrayOf({2, "DOENCA ATE 15 DIAS", "10", "P3", "Z5"}));
    Inserir("SITUACAO", s, pl::VarArrayOf({3, "ACIDENTE", "04", "O1", "Z2"}));
    Inserir("SITUACAO", s, pl::VarArrayOf({4, "FERIAS", "02", "Q1", "Z1"}));
    Inserir("SITUACAO", s, pl::VarArrayOf({5, "DOENCA SEM CODIGO", "03", "", "Z5"}));
    Inserir("TIPOCONTRATO", "CODIGOTIPOCONTR, CATEGESOCIAL", pl::VarArrayOf({1, 101}));
    Inserir("TIPOCONTRATO", "CODIGOTIPOCONTR, CATEGESOCIAL", pl::VarArrayOf({2, 111}));
  }
  static void Contrato(int contrato, Variant adm, Variant dem = Variant::Null(), int categoria = 1,
                       int categESocial = 101, int tipo = 1, Variant pgtoCompl = Variant::Null()) {
    Inserir("FUNCCONTRATO",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM, CATEGORIA, "
            "CATEGESOCIAL, DATAPGTORESCCOMPL",
            pl::VarArrayOf({1, contrato, contrato, tipo, adm, dem, categoria, categESocial, pgtoCompl}));
  }
  static void Afastamento(int contrato, Variant inicio, Variant fim, int sit, Variant dias) {
    Inserir("AFASTAMENTO",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO, DIASLICMEDICA",
            pl::VarArrayOf({1, contrato, inicio, 1, sit, fim, dias}));
  }
  static void Local(int contrato, Variant data, int estab, Variant tipo = Variant::Null(),
                    Variant codigo = Variant::Null()) {
    Inserir("FUNCLOCAL",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, TIPOTRANSF, TIPOAFASTSEFIP",
            pl::VarArrayOf({1, contrato, data, estab, tipo, codigo}));
  }
};

// ---------------------------------------------------------------- leaves

TEST_P(SefipMovimento, AuxilioDoencaComLicencaMedicaDesde112020) {
  // Leave "P1"/"Z5" of type "03" from 10 March with 15 medical-licence days,
  // ending 20 May: its phases over three months.
  Contrato(10, D(2020, 1, 6));
  Afastamento(10, D(2021, 3, 10), D(2021, 5, 20), 1, 15);
  struct C {
    int mes;
    const char* cursor;
    const char* registros;
  } casos[] = {
      {3, "P3/3 P1/4 Z5/5", "P3@09032021 P1@24032021 Z5@24032021"},
      {4, "P1/1", "P1@24032021"},
      {5, "P1/4 Z5/6", "P1@24032021 Z5@20052021"},
      {6, "", ""},
  };
  for (const C& c : casos) {
    SCOPED_TRACE(c.mes);
    TSefipMovimento s;
    s.Trabalhador(EncodeDate(2021, c.mes, 1), 10);
    EXPECT_EQ(s.Cursor(), c.cursor);
    EXPECT_EQ(s.Registros(), c.registros);
  }
}

TEST_P(SefipMovimento, AuxilioDoencaAntesDe112020PelosBlocos1e2) {
  Contrato(10, D(2019, 1, 7));
  Afastamento(10, D(2020, 3, 10), D(2020, 5, 20), 1, 15);
  struct C {
    int mes;
    const char* registros;
  } casos[] = {{3, "P1@09032020"}, {4, ""}, {5, "P1@09032020 Z5@20052020"}};
  for (const C& c : casos) {
    SCOPED_TRACE(c.mes);
    TSefipMovimento s;
    s.Trabalhador(EncodeDate(2020, c.mes, 1), 10);
    EXPECT_EQ(s.Registros(), c.registros);
  }
}

TEST_P(SefipMovimento, AfastamentoSemTerminoNaoDaBlocos4_6_7) {
  Contrato(10, D(2020, 1, 6));
  Afastamento(10, D(2021, 3, 10), Variant::Null(), 1, 15);
  TSefipMovimento s;
  s.Trabalhador(EncodeDate(2021, 3, 1), 10);
  EXPECT_EQ(s.Cursor(), "P3/3 Z5/5");
  s.Trabalhador(EncodeDate(2021, 4, 1), 10);
  EXPECT_EQ(s.Cursor(), "");
}

TEST_P(SefipMovimento, AfastamentoSemCodigoDeMovimentacaoERecusado) {
  // A record 32 with a blank movement code is refused, naming the worker and
  // the leave, instead of being written.
  Contrato(10, D(2019, 1, 7));
  Afastamento(10, D(2020, 3, 10), D(2020, 4, 30), 5, 20);
  TSefipMovimento s;
  s.Trabalhador(EncodeDate(2020, 3, 1), 10);
  const std::string msg = teste_regras::MensagemDe([&] { s.Ler(); });
  EXPECT_EQ(msg,
            "Registro 32 do SEFIP: o afastamento de 10/03/2020 (situação 03) de JOSE DA SILVA, Empresa 1, "
            "contrato 10, não tem o código de movimentação do SEFIP (TIPOAFASTSEFIP) na situação. Arquivo não "
            "gerado.");
}

TEST_P(SefipMovimento, AcidenteZ2ViraZ6NoRetornoDaLicenca) {
  Contrato(10, D(2020, 1, 6));
  Afastamento(10, D(2021, 3, 10), D(2021, 4, 30), 3, 15);
  TSefipMovimento s;
  s.Trabalhador(EncodeDate(2021, 3, 1), 10);
  EXPECT_EQ(s.Registros(), "O3@09032021 O1@24032021 Z6@24032021");
}

TEST_P(SefipMovimento, SituacaoAte15DiasSoAntesDe112020ERetornoSemDataAvisa) {
  Contrato(10, D(2019, 1, 7));
  Afastamento(10, D(2020, 3, 10), Variant::Null(), 2, 0);
  Afastamento(10, D(2021, 3, 10), Variant::Null(), 2, 0);
  {
    // Before 11/2020: the start is declared; the return has no date yet (a
    // null date sorts first).
    TSefipMovimento s;
    s.Trabalhador(EncodeDate(2020, 3, 1), 10);
    EXPECT_EQ(s.Cursor(), "Z5/2 P3/1");
    EXPECT_EQ(s.Registros(), "P3@09032020");
    const std::string avisos = s.FAvisos->ParaTexto();
    EXPECT_NE(avisos.find("movimentação \"Z5\" sem data; registro 32 não gerado (Empresa 1, contrato 10)"),
              std::string::npos)
        << avisos;
  }
  {
    // From 11/2020 both rows are leaves of up to 15 days: nothing declared.
    TSefipMovimento s;
    s.Trabalhador(EncodeDate(2021, 3, 1), 10);
    EXPECT_EQ(s.Cursor(), "Z5/2 P3/1");
    EXPECT_EQ(s.Registros(), "");
  }
}

TEST_P(SefipMovimento, SituacoesExcluidasNaoDaoMovimento) {
  Contrato(10, D(2019, 1, 7));
  Afastamento(10, D(2024, 3, 4), D(2024, 3, 25), 4, 0);  // type "02"
  TSefipMovimento s;
  s.Trabalhador(EncodeDate(2024, 3, 1), 10);
  EXPECT_EQ(s.Cursor(), "");
}

// ---------------------------------------------------------------- terminations, transfers, contracts

TEST_P(SefipMovimento, RescisaoNoEstabelecimentoDaUltimaTransferencia) {
  const char* r =
      "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, DATARESC, DATAPGTORESC, FGTSMESANT, "
      "TIPOAFASTSEFIP, VALORMULTA, VALORMES, VALORMESANT";
  // Contract 20: dismissed on 5 April, FGTS not in the month before: already
  // in March; the amounts give the indicator "S".
  Contrato(20, D(2019, 1, 7), D(2024, 4, 5));
  Local(20, D(2019, 1, 7), 1);
  Inserir("RESCISAO", r,
          pl::VarArrayOf({1, 20, 0, 1, D(2024, 4, 5), D(2024, 4, 10), 0, "I1", 100, Variant::Null(), 0}));
  // Contract 21: its latest transfer is to establishment 2.
  Contrato(21, D(2019, 1, 7), D(2024, 3, 20));
  Local(21, D(2019, 1, 7), 1);
  Local(21, D(2024, 2, 1), 2);
  Inserir("RESCISAO", r, pl::VarArrayOf({1, 21, 0, 1, D(2024, 3, 20), D(2024, 3, 25), 0, "I1", 100, 0, 0}));
  // Contract 22: dismissed in March without amounts: "N"; a one-letter code.
  Contrato(22, D(2019, 1, 7), D(2024, 3, 12));
  Local(22, D(2019, 1, 7), 1);
  Inserir("RESCISAO", r, pl::VarArrayOf({1, 22, 0, 1, D(2024, 3, 12), D(2024, 3, 15), 0, "L", 0, 0, 0}));
  // Contract 23: the dismissal's month is after the next one: not declared.
  Contrato(23, D(2019, 1, 7), D(2024, 5, 2));
  Local(23, D(2019, 1, 7), 1);
  Inserir("RESCISAO", r, pl::VarArrayOf({1, 23, 0, 1, D(2024, 5, 2), D(2024, 5, 3), 0, "I1", 10, 0, 0}));
  struct C {
    int contrato;
    const char* registros;
  } casos[] = {{20, "I1@05042024S"}, {21, ""}, {22, "L@12032024N"}, {23, ""}};
  for (const C& c : casos) {
    SCOPED_TRACE(c.contrato);
    TSefipMovimento s;
    s.Trabalhador(EncodeDate(2024, 3, 1), c.contrato);
    EXPECT_EQ(s.Registros(), c.registros);
  }
  // The worker's establishment decides.
  TSefipMovimento s;
  s.Trabalhador(EncodeDate(2024, 3, 1), 21, "01", 115, 2);
  EXPECT_EQ(s.Registros(), "I1@20032024S");
}

TEST_P(SefipMovimento, TransferenciasEntreEstabelecimentosNaoSaoDeclaradas) {
  Contrato(30, D(2019, 1, 7));
  Local(30, D(2019, 1, 7), 1);
  Local(30, D(2024, 3, 15), 1, 1, "N1");
  Inserir("TRANSFFUNCSAIDA", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, TIPOAFASTSEFIP",
          pl::VarArrayOf({1, 30, D(2024, 3, 20), 1, "N2"}));
  TSefipMovimento s;
  s.Trabalhador(EncodeDate(2024, 3, 1), 30);
  EXPECT_EQ(s.Cursor(), "N1/1 N2/6");
  EXPECT_EQ(s.Registros(), "N2@19032024");
}

TEST_P(SefipMovimento, PrazoDeterminadoEIntermitente) {
  Contrato(40, D(2023, 5, 2), Variant::Null(), 4, 105);
  Contrato(41, D(2023, 5, 2), Variant::Null(), 1, 111, 2);
  Inserir("FUNCCONTRINTERMITENTE", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, SITUACAO",
          pl::VarArrayOf({1, 41, 1, 0}));
  Inserir("CONVOCACAOINTERMITENTE", "CODIGOEMPRESA, CODIGOCONVOCACAO, DATAINICIAL, DATAFINAL",
          pl::VarArrayOf({1, 1, D(2024, 2, 20), D(2024, 3, 5)}));
  // A convocation the contract is not linked to is not its own.
  Inserir("CONVOCACAOINTERMITENTE", "CODIGOEMPRESA, CODIGOCONVOCACAO, DATAINICIAL, DATAFINAL",
          pl::VarArrayOf({1, 2, D(2024, 3, 10), D(2024, 3, 12)}));
  {
    TSefipMovimento s;
    s.Trabalhador(EncodeDate(2024, 3, 1), 40, "04");
    EXPECT_EQ(s.Registros(), "R1@02052023");
  }
  {
    TSefipMovimento s;
    s.Trabalhador(EncodeDate(2024, 3, 1), 41, "01", 115, 1, 111);
    EXPECT_EQ(s.Registros(), "T1@20022024 T2@05032024");
    s.Trabalhador(EncodeDate(2024, 2, 1), 41, "01", 115, 1, 111);
    EXPECT_EQ(s.Registros(), "T1@20022024") << "ends in another month: no T2";
    s.Trabalhador(EncodeDate(2024, 3, 1), 41, "01", 150, 1, 111);
    EXPECT_EQ(s.Registros(), "");
  }
}

TEST_P(SefipMovimento, SemRegistro32ForaDasCategoriasOuCodigos) {
  Contrato(40, D(2023, 5, 2), Variant::Null(), 4, 105);
  TSefipMovimento s;
  s.Trabalhador(EncodeDate(2024, 3, 1), 40, "13");
  EXPECT_EQ(s.Registros(), "");
  s.Trabalhador(EncodeDate(2024, 3, 1), 40, "04", 650);
  EXPECT_EQ(s.Registros(), "");
  s.Trabalhador(EncodeDate(2024, 3, 1), 40, "04");
  EXPECT_EQ(s.Registros(), "R1@02052023");
}

TEST_P(SefipMovimento, CursorDaEmpresaLidoUmaVezServeCadaContrato) {
  // Three contracts of one establishment walked in turn with the company's
  // cursor open: each gets its own rows in the statement's order, one
  // without movements gets none, and the statement is read once.
  Contrato(10, D(2020, 1, 6));
  Contrato(11, D(2020, 1, 6));
  Contrato(12, D(2020, 1, 6));
  Afastamento(10, D(2021, 3, 10), D(2021, 5, 20), 1, 15);
  Afastamento(12, D(2021, 3, 10), D(2021, 4, 30), 3, 15);
  struct C {
    int contrato;
    const char* registros;
  } casos[] = {{12, "O3@09032021 O1@24032021 Z6@24032021"},
               {11, ""},
               {10, "P3@09032021 P1@24032021 Z5@24032021"},
               {12, "O3@09032021 O1@24032021 Z6@24032021"}};
  TSefipMovimento s;
  s.AbrirMovimentosTipo32();
  const pl::TnClientDataSet* lido = nullptr;
  for (const C& c : casos) {
    SCOPED_TRACE(c.contrato);
    s.Trabalhador(EncodeDate(2021, 3, 1), c.contrato);
    EXPECT_EQ(s.Ler(), c.registros);
    if (!lido) lido = s.FMovimentosTipo32.get();
    EXPECT_EQ(s.FMovimentosTipo32.get(), lido) << "read again for the same establishment and period";
  }
  // Another period reads the statement again.
  s.Trabalhador(EncodeDate(2021, 5, 1), 10);
  EXPECT_EQ(s.Ler(), "P1@24032021 Z5@20052021");
  ASSERT_TRUE(s.FMovimentosTipo32);
  s.FecharMovimentosTipo32();
  EXPECT_FALSE(s.FMovimentosTipo32);
}

}  // namespace teste_sefip_mov
