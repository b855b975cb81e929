#pragma once
// The SEFIP worker cursor, the worker walk with records 13, 14 and 30 and the
// FGTS rounding adjustment on a fresh database (Firebird, and PostgreSQL with
// FOLHA_PG). The movement records (32) are not built yet: the double gives
// each worker the FGTS indicator of its last record 32 from a table.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/core/FileStreamNotUnicode.h"
#include "platform/core/Rounding.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "wagebase/tests/SefipCasos.h"

namespace teste_sefip {

// The built worker records of one company and establishment.
class TSefipTrabalhador : public TmoxOSefip {
 public:
  using TmoxOSefip::AtualArredCfeValid;
  using TmoxOSefip::CarregarFuncLocalHistorico;
  using TmoxOSefip::FinalizaTipo13;
  using TmoxOSefip::FinalizaTipo14;
  using TmoxOSefip::FinalizaTipo30;
  using TmoxOSefip::FuncionarioTemMultiplosRateiosNaCompet;
  using TmoxOSefip::InicializaTipo13;
  using TmoxOSefip::InicializaTipo14;
  using TmoxOSefip::InicializaTipo30;
  using TmoxOSefip::RegistroTipo13;
  using TmoxOSefip::RegistroTipo14;
  using TmoxOSefip::RegistroTipo30Loop;

  // Contract -> FGTS indicator of the worker's last record 32.
  std::map<int, std::string> indicador32;
  // The teacher check fails at this contract (0: never).
  int falharProfessor = 0;

  void Preparar(int id, pl::TDateTime compet, int tipoArq = 1, int codigo = 115, int modalidade = 0) {
    FIDCalculo = id;
    Compet = DataInicial = compet;
    DataFinal = pl::IncDay(pl::IncMonth(compet), -1);
    FCompetIni = FCompetFim = compet;
    FTipoArquivo = pl::TnSefipTipoArquivoEnum::ValueToEnum(tipoArq);
    ACodigoImposto = codigo;
    AModalidadeArquivo = modalidade;
    AGerarProdutorRural = 1;
    ACompetChar = pl::FormatDateTime("yyyymm", compet);
    Empresas = "1";
    ACodigoEmpresa = 1;
    ACodigoEstab = 1;
    AInsFedOutEmpStr = "00.000.000/0000-00";
    APorteEmp = 0;
    cTipo10 = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, 1 AS CODIGOESTAB, 2 AS TIPOINSCR, '12.345.678/0001-95' AS INSCRFEDERAL,"
        " 0 AS TIPOENQUAD FROM EMPRESA WHERE CODIGOEMPRESA = 1");
    AEofTipo10 = true;
  }
  void SetProdutorRural(int p) { AGerarProdutorRural = p; }
  void SetDigital(bool d) { FEhFGTSDigital = d; }
  // The calculation periods the walk hands to the debit module.
  void Periodos(const std::string& select) { CFuncPerCalc = pl::ExecutarSQL(select); }
  void CriarDebito() {
    FDM = dynamic_cast<pl::TnDMDovodOroza*>(pl::CriarDM(kClasseDebitoFGTS, nullptr, "SEFIP"));
  }
  pl::TnClientDataSet& Debitos() { return LigacaoDebitoFGTS().cdsFGTSFunc(*FDM); }
  pl::TnClientDataSet& Cursor() { return *cTipo30; }
  // Lines go to a file in `pasta`; Linhas closes it and gives its lines.
  void AbrirArquivo(const std::string& pasta) { MontarEstruturaPastaNormal(pasta); }
  std::vector<std::string> Linhas() {
    AArqTxt->Close();
    AArqTxt.reset();
    const std::string t = pl::LerArquivo(FNomeArqTemp);
    std::vector<std::string> r;
    for (std::size_t ini = 0; ini < t.size();) {
      std::size_t p = t.find("\r\n", ini);
      if (p == std::string::npos) p = t.size();
      r.push_back(t.substr(ini, p - ini));
      ini = p + 2;
    }
    return r;
  }
  // The record cursors, then the walk over the establishment's workers.
  void Caminhar() {
    IniciarCursorReg();
    CarregarFuncLocalHistorico();
    InicializaTipo30();
    while (RegistroTipo30Loop()) {
    }
    FinalizaTipo30();
  }
  // The rounding lists from amounts as the worker cursor would give them.
  void RegistrarFGTS(const TnFGTSTrabalhadorSefip& t) {
    RegistrarArredSefip(t, APorteEmp, Compet, AListPercBase, AListArredSefip);
  }
  void Professores(const std::string& select) { FCurContratoProf = pl::ExecutarSQL(select); }

 protected:
  bool RegistroTipo32() override {
    auto it = indicador32.find(ACodigoFuncContr);
    if (it != indicador32.end()) FIndRecolFGTSTipo32 = it->second;
    return false;
  }
  bool ContratoEhProfessor(int empresa, int contrato) override {
    if (contrato == falharProfessor) throw pl::Exception("Falha no contrato " + std::to_string(contrato));
    return TmoxOSefip::ContratoEhProfessor(empresa, contrato);
  }
};

// Company 1, establishment 1, competence 03/2024: contracts 10 and 15 of one
// person (one PIS, one admission), 11 and 12 declared by a NIT they lack, 13
// by its NIT, 14 without a job until April; provider 20 with its own NIT.
class SefipTrabalhadores : public Sefip {
 protected:
  static constexpr int kId = 7;
  void SetUp() override {
    Sefip::SetUp();
    if (IsSkipped()) return;
    const char* pessoa = "CODIGOFUNCPESSOA, NOMEFUNC, PISFUNC, DATANASC";
    Inserir("FUNCPESSOA", pessoa, pl::VarArrayOf({1, "Ana Maria de Souza", "12345678901", D(1990, 12, 31)}));
    Inserir("FUNCPESSOA", pessoa, pl::VarArrayOf({2, "Bruno Lima", "22222222222", D(1980, 1, 2)}));
    Inserir("FUNCPESSOA", pessoa, pl::VarArrayOf({3, "Carla Dias", "33333333333", D(1981, 2, 3)}));
    Inserir("FUNCPESSOA", pessoa, pl::VarArrayOf({4, "Davi Reis", "44444444444", D(1982, 3, 4)}));
    Inserir("FUNCPESSOA", pessoa, pl::VarArrayOf({5, "Elis Nunes", "55555555555", D(1983, 4, 5)}));
    Inserir("TIPOCONTRATO", "CODIGOTIPOCONTR, PERCFGTS, PERCADICFGTS, CATEGESOCIAL, CONSTASEFIP",
            pl::VarArrayOf({1, 8, 0, 101, "1"}));
    Inserir("CARGO", "CODIGOCARGO, DESCRCARGO, CBO", pl::VarArrayOf({1, "AUXILIAR", "411005"}));
    const char* fc = "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATAOPCAOFGTS, "
                     "CATEGORIA, TIPOINSCRSEFIP, NUMEROINSCRINSS";
    const Variant nulo = Variant::Null();
    Inserir("FUNCCONTRATO", fc, pl::VarArrayOf({1, 10, 1, 1, D(2019, 3, 4), D(2019, 3, 5), 1, 1, nulo}));
    Inserir("FUNCCONTRATO", fc, pl::VarArrayOf({1, 11, 2, 1, D(2019, 3, 4), D(2019, 3, 5), 1, 2, nulo}));
    Inserir("FUNCCONTRATO", fc, pl::VarArrayOf({1, 12, 3, 1, D(2019, 3, 4), D(2019, 3, 5), 1, 2, "000.00000.00.0"}));
    Inserir("FUNCCONTRATO", fc, pl::VarArrayOf({1, 13, 4, 1, D(2020, 6, 1), D(2020, 6, 1), 1, 2, "123.45678.90-9"}));
    Inserir("FUNCCONTRATO", fc, pl::VarArrayOf({1, 14, 5, 1, D(2019, 3, 4), D(2019, 3, 5), 1, 1, nulo}));
    Inserir("FUNCCONTRATO", fc, pl::VarArrayOf({1, 15, 1, 1, D(2019, 3, 4), D(2019, 3, 5), 1, 1, nulo}));
    for (int c : {10, 11, 12, 13, 15})
      Inserir("FUNCCARGO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO",
              pl::VarArrayOf({1, c, D(2019, 1, 1), 1}));
    Inserir("FUNCCARGO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO",
            pl::VarArrayOf({1, 14, D(2024, 4, 1), 1}));
    Inserir("FUNCCTPS", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, NUMEROCTPS, SERIECTPS",
            pl::VarArrayOf({1, 10, D(2019, 3, 4), "123456789", "0012"}));
    Inserir("TERCEIRO", "CODIGOTERC, NOMETERC, CPFTERC, CATEGORIA, CODIGOCARGO, NUMEROINSCRINSS, MULTVINCTERC",
            pl::VarArrayOf({20, "Pedro Autonomo", "12345678909", 13, 1, "111.22222.33-4", "0"}));
    Inserir("TERCEIROBANCO", "CODIGOEMPRESA, CODIGOTERC", pl::VarArrayOf({1, 20}));
    // Work rows: contract -> monthly base/FGTS, 13th base/FGTS.
    const struct {
      int tipo, codigo;
      double base, fgts, base13, fgts13;
    } linhas[] = {{1, 10, 1000, 80, 500, 40}, {1, 11, 1100, 88, 0, 0}, {1, 12, 1200, 96, 0, 0},
                  {1, 13, 1300, 104, 0, 0},   {1, 14, 1400, 112, 0, 0}, {1, 15, 1500, 120, 0, 0},
                  {2, 20, 300, 0, 0, 0}};
    for (const auto& l : linhas)
      Inserir("CLCSEFIP",
              "IDCALCULO, CODIGOEMPRESA, CODIGOESTAB, TIPO, CODIGO, COMPET, BASEFGTSNORM, VALORFGTSNORM, BASEFGTS13,"
              " VALORFGTS13, BASEINSS, VALORINSS, VALORINSS13, BASEFGTS13_23, VALORFGTS13_23, CONTRIBTERC",
              pl::VarArrayOf({kId, 1, 1, l.tipo, l.codigo, D(2024, 3, 1), l.base, l.fgts, l.base13, l.fgts13, l.base,
                              l.base / 10, 0, 0, 0, l.tipo == 2 ? 60 : 0}));
  }

  // "contract:TipoFGTS:base/due:periods" of the debit rows, in key order.
  static std::string Debitos(pl::TnClientDataSet& ds) {
    ds.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;DataLctoCtr;TipoFGTS");
    std::string r;
    for (ds.First(); !ds.Eof(); ds.Next())
      r += (r.empty() ? "" : " ") + ds.FieldByName("CodigoFuncContr")->AsString() + ":" +
           ds.FieldByName("TipoFGTS")->AsString() + ":" + pl::FormatFloat("0.00", ds.FieldByName("BaseCalculo")->AsFloat()) +
           "/" + pl::FormatFloat("0.00", ds.FieldByName("ValorDevido")->AsFloat()) + ":" +
           ds.FieldByName("PeriodoCalculo")->AsString();
    return r;
  }
  static std::string Campo(const std::string& linha, int de, int ate) {
    return linha.substr(static_cast<std::size_t>(de - 1), static_cast<std::size_t>(ate - de + 1));
  }
};

// ---------------------------------------------------------------- worker cursor

TEST_P(SefipTrabalhadores, CursorDeclaraQuemTemInscricaoECargoEAvisaOsDemais) {
  TSefipTrabalhador s;
  s.Preparar(kId, EncodeDate(2024, 3, 1));
  s.InicializaTipo30();
  std::string r;
  for (pl::TnClientDataSet& c = s.Cursor(); !c.Eof(); c.Next())
    r += (r.empty() ? "" : " ") + c.FieldByName("CODIGOFUNCCONTR")->AsString() + "=" +
         pl::Trim(c.FieldByName("INSCRICAO")->AsString());
  // Ordered by taker, registration, admission...: the NIT of 13 and the
  // provider's come before the PIS of 10 and 15.
  EXPECT_EQ(r, "=111.22222.33-4 13=123.45678.90-9 10=12345678901 15=12345678901");
  const std::string avisos = s.FAvisos->ParaTexto();
  EXPECT_NE(avisos.find("Funcionários não declarados no SEFIP:"), std::string::npos) << avisos;
  EXPECT_NE(avisos.find("contrato 11 - Bruno Lima: inscrição no SEFIP pelo NIT sem NIT informado"), std::string::npos)
      << avisos;
  EXPECT_NE(avisos.find("contrato 12 - Carla Dias: inscrição no SEFIP pelo NIT sem NIT informado"), std::string::npos)
      << avisos;
  EXPECT_NE(avisos.find("contrato 14 - Elis Nunes: sem cargo até 31/03/2024"), std::string::npos) << avisos;
  EXPECT_EQ(avisos.find("contrato 10"), std::string::npos) << avisos;
  s.FinalizaTipo30();
}

// Every contract of the run declared: no warning. A contract out only for
// its dismissal before the period is no warning either.
TEST_P(SefipTrabalhadores, SemAvisoQuandoNenhumContratoFicaDeFora) {
  pl::ExecutarSQLDireto("DELETE FROM CLCSEFIP WHERE CODIGO IN (11, 12, 14) AND TIPO = 1");
  for (bool demitido : {false, true}) {
    if (demitido)
      pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = DATE '2024-01-31' WHERE CODIGOFUNCCONTR = 13");
    TSefipTrabalhador s;
    s.Preparar(kId, EncodeDate(2024, 3, 1));
    s.InicializaTipo30();
    int linhas = 0;
    for (pl::TnClientDataSet& c = s.Cursor(); !c.Eof(); c.Next()) ++linhas;
    EXPECT_EQ(linhas, demitido ? 3 : 4);
    EXPECT_EQ(s.FAvisos->ParaTexto().find("não declarados"), std::string::npos) << s.FAvisos->ParaTexto();
    s.FinalizaTipo30();
  }
}

// The cursor's amounts with one work row per contract and after a second row
// of contract 10 (another taker row of the same registration, with a null
// amount): only contract 10 changes, by the sum of its rows, and a null
// amount of one row leaves the other's.
TEST_P(SefipTrabalhadores, CursorSomaAsLinhasDoContratoSoQuandoHaMaisDeUma) {
  auto ler = [] {
    TSefipTrabalhador s;
    s.Preparar(kId, EncodeDate(2024, 3, 1));
    s.InicializaTipo30();
    std::map<std::string, std::string> r;
    for (pl::TnClientDataSet& c = s.Cursor(); !c.Eof(); c.Next()) {
      std::string v;
      for (const char* f : {"BASEFGTSNORM", "VALORFGTSNORM", "BASEFGTS13", "BASEINSS", "VALORINSS", "CONTRIBTERC",
                            "VALORADICFGTSNORM"})
        v += (v.empty() ? "" : "/") + (c.FieldByName(f)->IsNull() ? std::string("nulo")
                                                                 : pl::FormatFloat("0.00", c.FieldByName(f)->AsFloat()));
      r[c.FieldByName("CODIGOFUNCCONTR")->AsString() + "-" + pl::Trim(c.FieldByName("INSCRICAO")->AsString())] = v;
    }
    s.FinalizaTipo30();
    return r;
  };
  const auto antes = ler();
  EXPECT_EQ(antes.at("10-12345678901"), "1000,00/80,00/500,00/1000,00/100,00/0,00/nulo");
  EXPECT_EQ(antes.at("13-123.45678.90-9"), "1300,00/104,00/0,00/1300,00/130,00/0,00/nulo");
  EXPECT_EQ(antes.at("-111.22222.33-4"), "300,00/0,00/0,00/300,00/30,00/60,00/nulo");
  Inserir("CLCSEFIP",
          "IDCALCULO, CODIGOEMPRESA, CODIGOESTAB, TIPO, CODIGO, COMPET, BASEFGTSNORM, VALORFGTSNORM, BASEFGTS13,"
          " BASEINSS, VALORINSS, CONTRIBTERC, VALORADICFGTSNORM",
          pl::VarArrayOf({kId, 1, 1, 1, 10, D(2024, 3, 1), 250.5, 20.04, Variant::Null(), 250.5, 25.05, 0, 1.25}));
  auto depois = ler();
  EXPECT_EQ(depois.at("10-12345678901"), "1250,50/100,04/500,00/1250,50/125,05/0,00/1,25");
  depois.erase("10-12345678901");
  auto semDez = antes;
  semDez.erase("10-12345678901");
  EXPECT_EQ(depois, semDez);
}

// A contract left out for both reasons, with two work rows, is listed once
// with both; the other contracts keep their single reason.
TEST_P(SefipTrabalhadores, AvisoDeContratoSemInscricaoESemCargoSaiUmaVez) {
  pl::ExecutarSQLDireto("DELETE FROM FUNCCARGO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 11");
  Inserir("CLCSEFIP", "IDCALCULO, CODIGOEMPRESA, CODIGOESTAB, TIPO, CODIGO, COMPET, BASEFGTSNORM",
          pl::VarArrayOf({kId, 1, 1, 1, 11, D(2024, 3, 1), 50}));
  TSefipTrabalhador s;
  s.Preparar(kId, EncodeDate(2024, 3, 1));
  s.InicializaTipo30();
  const std::string avisos = s.FAvisos->ParaTexto();
  auto vezes = [&](const std::string& t) {
    int n = 0;
    for (auto p = avisos.find(t); p != std::string::npos; p = avisos.find(t, p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(vezes("contrato 11 - Bruno Lima: inscrição no SEFIP pelo NIT sem NIT informado; sem cargo até 31/03/2024"),
            1)
      << avisos;
  EXPECT_EQ(vezes("contrato 11"), 1) << avisos;
  EXPECT_EQ(vezes("contrato 12 - Carla Dias: inscrição no SEFIP pelo NIT sem NIT informado"), 1) << avisos;
  EXPECT_EQ(vezes("contrato 14 - Elis Nunes: sem cargo até 31/03/2024"), 1) << avisos;
  EXPECT_EQ(vezes("contrato 1"), 3) << avisos;
  s.FinalizaTipo30();
}

// Contracts whose INSS of the competence went to more than one service
// taker: two takers count, one taker twice does not, a company outside the
// run is not read, nor a period of another month.
TEST_P(SefipTrabalhadores, ContratosComInssRateadoEntreVariosTomadores) {
  const char* pc = "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET";
  Inserir("PERIODOCALCULO", pc, pl::VarArrayOf({1, 60, 1, D(2024, 3, 1)}));
  Inserir("PERIODOCALCULO", pc, pl::VarArrayOf({1, 61, 1, D(2024, 2, 1)}));
  Inserir("PERIODOCALCULO", pc, pl::VarArrayOf({2, 60, 1, D(2024, 3, 1)}));
  for (int oe : {5, 6}) {
    Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, INSCRFEDERAL", pl::VarArrayOf({oe, "1122233300018" + std::to_string(oe)}));
    for (int emp : {1, 2})
      Inserir("OUTRAEMPEMP", "CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP", pl::VarArrayOf({emp, oe, 1}));
  }
  const struct {
    int empresa, periodo, contrato, seq, tomador;
  } linhas[] = {{1, 60, 10, 1, 5}, {1, 60, 10, 2, 6}, {1, 60, 13, 1, 5}, {1, 60, 13, 2, 5},
                {1, 60, 15, 1, 5}, {1, 61, 15, 1, 6}, {2, 60, 10, 1, 5}, {2, 60, 10, 2, 6}};
  for (const auto& l : linhas)
    Inserir("IMPOSTOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOOUTEMP",
            pl::VarArrayOf({l.empresa, l.periodo, l.contrato, l.seq, l.tomador}));
  TSefipTrabalhador s;
  s.Preparar(kId, EncodeDate(2024, 3, 1));
  s.InicializaTipo30();
  EXPECT_TRUE(s.FuncionarioTemMultiplosRateiosNaCompet(1, 10));
  EXPECT_FALSE(s.FuncionarioTemMultiplosRateiosNaCompet(1, 13));
  EXPECT_FALSE(s.FuncionarioTemMultiplosRateiosNaCompet(1, 15));
  EXPECT_FALSE(s.FuncionarioTemMultiplosRateiosNaCompet(2, 10));
  s.FinalizaTipo30();
}

TEST_P(SefipTrabalhadores, ProdutorRuralComLiminarUmaLinhaZerada) {
  TSefipTrabalhador s;
  s.Preparar(kId, EncodeDate(2024, 3, 1));
  s.SetProdutorRural(2);
  s.InicializaTipo30();
  pl::TnClientDataSet& c = s.Cursor();
  ASSERT_EQ(c.RecordCount(), 1);
  EXPECT_EQ(c.FieldByName("CODIGOESTAB")->AsInteger(), 1);
  EXPECT_EQ(pl::Trim(c.FieldByName("NOME")->AsString()), "TOVARIS");
  EXPECT_EQ(c.FieldByName("BASEFGTSNORM")->AsFloat(), 0);
  EXPECT_EQ(c.FieldByName("CODIGOFUNCCONTR")->AsInteger(), 0);
}

// ---------------------------------------------------------------- worker walk

TEST_P(SefipTrabalhadores, CaminhoEntregaOFGTSAoModuloDeDebito) {
  const std::string periodos =
      "SELECT CODIGOEMPRESA, 10 AS CODIGOFUNCCONTR, 12 AS CODIGOPERCALCULO FROM EMPRESA WHERE CODIGOEMPRESA = 1"
      " UNION ALL SELECT CODIGOEMPRESA, 10, 15 FROM EMPRESA WHERE CODIGOEMPRESA = 1";
  const struct {
    const char* caso;
    int tipoArq, modalidade;
    const char* indicador10;
    const char* esperado;
  } casos[] = {
      {"normal", 1, 0, "", "10:1:1000.00/80.00:12;15 10:2:500.00/40.00:12;15 13:1:1300.00/104.00: 15:1:1500.00/120.00:"},
      {"normal complementar", 5, 0, " ", "10:2:500.00/40.00:12;15 10:5:1000.00/80.00:12;15 13:5:1300.00/104.00: "
                                         "15:5:1500.00/120.00:"},
      {"guia de rescisão", 1, 0, "S", "13:1:1300.00/104.00: 15:1:1500.00/120.00:"},
      {"indicador minúsculo", 1, 0, "n",
       "10:1:1000.00/80.00:12;15 10:2:500.00/40.00:12;15 13:1:1300.00/104.00: 15:1:1500.00/120.00:"},
      {"complementar modalidade 1", 5, 1, "", ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    TSefipTrabalhador s;
    s.Preparar(kId, EncodeDate(2024, 3, 1), k.tipoArq, 115, k.modalidade);
    s.CriarDebito();
    s.Periodos(periodos);
    s.indicador32[10] = k.indicador10;
    s.Caminhar();
    std::string r = Debitos(s.Debitos());
    for (char& ch : r)
      if (ch == ',') ch = '.';
    EXPECT_EQ(r, k.esperado);
  }
}

TEST_P(SefipTrabalhadores, Registro30DasLinhasDoCursor) {
  TSefipTrabalhador s;
  s.Preparar(kId, EncodeDate(2024, 3, 1));
  s.AbrirArquivo(pasta_.string());
  s.Caminhar();
  const auto linhas = s.Linhas();
  ASSERT_EQ(linhas.size(), 4u);
  for (const auto& l : linhas) {
    ASSERT_EQ(l.size(), 360u);
    EXPECT_EQ(l.substr(0, 17), "3011234567800019" "5");
  }
  // The provider (category 13, no admission), 13 by its NIT, then 10 and 15:
  // one PIS, category and admission, so 15 is declared a day later.
  EXPECT_EQ(Campo(linhas[0], 33, 43), "11122222334");
  EXPECT_EQ(Campo(linhas[0], 44, 51), "        ");
  EXPECT_EQ(Campo(linhas[1], 33, 43), "12345678909");
  EXPECT_EQ(Campo(linhas[2], 33, 43), "12345678901");
  EXPECT_EQ(Campo(linhas[3], 33, 43), "12345678901");
  EXPECT_EQ(Campo(linhas[2], 44, 51), "04032019");
  EXPECT_EQ(Campo(linhas[2], 147, 154), "05032019");
  EXPECT_EQ(Campo(linhas[3], 44, 51), "05032019");
  EXPECT_EQ(Campo(linhas[3], 147, 154), "06032019");
  // Contract 10: the latest work card cut to 7, its remuneration and 13th.
  EXPECT_EQ(Campo(linhas[2], 54, 123).substr(0, 18), "ANA MARIA DE SOUZA");
  EXPECT_EQ(Campo(linhas[2], 135, 146), "123456700012");
  EXPECT_EQ(Campo(linhas[2], 163, 167), "04110");
  EXPECT_EQ(Campo(linhas[2], 168, 182), "000000000100000");
  EXPECT_EQ(Campo(linhas[2], 183, 197), "000000000050000");
  // The provider: its INSS base as remuneration.
  EXPECT_EQ(Campo(linhas[0], 168, 182), "000000000030000");
}

// The worker's category (positions 52-53): the contract's, or its contract
// type's when the contract has none (an apprentice type's 07).
TEST_P(SefipTrabalhadores, Registro30CategoriaDoContratoOuDoTipo) {
  pl::ExecutarSQLDireto("UPDATE TIPOCONTRATO SET CATEGORIA = 7");
  pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET CATEGORIA = NULL WHERE CODIGOFUNCCONTR = 15");
  TSefipTrabalhador s;
  s.Preparar(kId, EncodeDate(2024, 3, 1));
  s.AbrirArquivo(pasta_.string());
  s.Caminhar();
  std::vector<std::string> categorias;
  for (const auto& l : s.Linhas())
    if (Campo(l, 33, 43) == "12345678901") categorias.push_back(Campo(l, 52, 53));
  std::sort(categorias.begin(), categorias.end());
  EXPECT_EQ(categorias, (std::vector<std::string>{"01", "07"}));
}

// The rules of record 30 that rest on the run's cursors, one worker each:
// 10 exposed to agent "15" with another contract, 13 dismissed in the month
// with a termination, 15 on sick leave with medical days in the month, 16
// suspended without remuneration.
TEST_P(SefipTrabalhadores, Registro30RegrasDosCursores) {
  const Variant nulo = Variant::Null();
  Inserir("FUNCADICIONAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, AGENTENOCIVO",
          pl::VarArrayOf({1, 10, D(2019, 1, 1), "15"}));
  Inserir("FUNCOUTROCONTR", "CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, TIPOOUTRO, DATAINICIAL",
          pl::VarArrayOf({1, 10, 1, 1, D(2020, 1, 1)}));
  pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = '2024-03-20' WHERE CODIGOFUNCCONTR = 13");
  Inserir("CAUSADEMISSAO", "CODIGOCAUSA, EMITEGRFC", pl::VarArrayOf({1, "1"}));
  Inserir("RESCISAO",
          "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, DATARESC, DATAPGTORESC, CODIGOCAUSA, REMMES,"
          " REMMES13",
          pl::VarArrayOf({1, 13, 0, 1, D(2024, 3, 20), D(2024, 3, 25), 1, 700, 70}));
  Inserir("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB", pl::VarArrayOf({1, 13, D(2020, 6, 1), 1}));
  const char* sit = "CODIGOSIT, TIPOSIT, AFASTAMENTOESOCIAL";
  Inserir("SITUACAO", sit, pl::VarArrayOf({2, "10", "37"}));
  Inserir("SITUACAO", sit, pl::VarArrayOf({3, "03", nulo}));
  const char* af = "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DIASLICMEDICA, DATATERMINO";
  Inserir("AFASTAMENTO", af, pl::VarArrayOf({1, 15, D(2024, 3, 10), 1, 3, 15, D(2024, 4, 30)}));
  Inserir("AFASTAMENTO", af, pl::VarArrayOf({1, 16, D(2024, 2, 1), 1, 2, nulo, nulo}));
  Inserir("FUNCPESSOA", "CODIGOFUNCPESSOA, NOMEFUNC, PISFUNC, DATANASC",
          pl::VarArrayOf({6, "Fabio Souto", "66666666666", D(1984, 5, 6)}));
  Inserir("FUNCCONTRATO",
          "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATAOPCAOFGTS, CATEGORIA,"
          " TIPOINSCRSEFIP",
          pl::VarArrayOf({1, 16, 6, 1, D(2019, 3, 4), D(2019, 3, 5), 1, 1}));
  Inserir("FUNCCARGO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO", pl::VarArrayOf({1, 16, D(2019, 1, 1), 1}));
  Inserir("CLCSEFIP", "IDCALCULO, CODIGOEMPRESA, CODIGOESTAB, TIPO, CODIGO, COMPET, BASEFGTSNORM, BASEINSS",
          pl::VarArrayOf({kId, 1, 1, 1, 16, D(2024, 3, 1), 0, 0}));

  TSefipTrabalhador s;
  s.Preparar(kId, EncodeDate(2024, 3, 1));
  s.AbrirArquivo(pasta_.string());
  s.Caminhar();
  const auto l = s.Linhas();
  ASSERT_EQ(l.size(), 5u);
  std::map<std::string, std::string> porPis;
  for (const auto& x : l) porPis[Campo(x, 33, 43) + Campo(x, 44, 51)] = x;
  const struct {
    const char* chave;  // PIS and admission
    const char* campo16, *campo17, *ocorrencia, *campo20, *campo21;
  } casos[] = {
      {"1234567890104032019", "000000000100000", "000000000050000", "06", "000000000010000", "000000000000000"},
      {"1234567890901062020", "000000000200000", "000000000007000", "  ", "000000000000000", "000000000000000"},
      {"1234567890105032019", "000000000150000", "000000000000000", "05", "000000000015000", "000000000150000"},
      {"6666666666604032019", "000000000000001", "000000000000000", "  ", "000000000000000", "000000000000000"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.chave);
    ASSERT_TRUE(porPis.count(k.chave));
    const std::string& x = porPis[k.chave];
    EXPECT_EQ(Campo(x, 168, 182), k.campo16);
    EXPECT_EQ(Campo(x, 183, 197), k.campo17);
    EXPECT_EQ(Campo(x, 200, 201), k.ocorrencia);
    EXPECT_EQ(Campo(x, 202, 216), k.campo20);
    EXPECT_EQ(Campo(x, 217, 231), k.campo21);
  }
}

// December, dismissed in the month with the 13th salary paid in the
// termination and a type-23 period: field 22 is the 13th FGTS base paid in the
// month, field 23 the rest of the 13th INSS base.
TEST_P(SefipTrabalhadores, Registro30DecimoTerceiroDoDemitidoEmDezembro) {
  pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = '2024-12-10' WHERE CODIGOFUNCCONTR = 13");
  Inserir("CAUSADEMISSAO", "CODIGOCAUSA, EMITEGRFC", pl::VarArrayOf({1, "1"}));
  Inserir("RESCISAO",
          "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, DATARESC, DATAPGTORESC, CODIGOCAUSA, REMMES,"
          " REMMES13",
          pl::VarArrayOf({1, 13, 0, 1, D(2024, 12, 10), D(2024, 12, 12), 1, 0, 500}));
  Inserir("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB", pl::VarArrayOf({1, 13, D(2020, 6, 1), 1}));
  Inserir("PERIODOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET", pl::VarArrayOf({1, 50, 23, D(2024, 12, 1)}));
  Inserir("FUNCPERCALCULO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO", pl::VarArrayOf({1, 13, 50}));
  Inserir("EVENTO", "CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT", pl::VarArrayOf({901, "FGTS 13", "98.01.11"}));
  Inserir("CALCULOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO",
          pl::VarArrayOf({1, 13, 50, 901, 300}));
  Inserir("CLCSEFIP",
          "IDCALCULO, CODIGOEMPRESA, CODIGOESTAB, TIPO, CODIGO, COMPET, BASEFGTSNORM, BASEFGTS13, BASEFGTS13ADTO,"
          " BASEFGTS13COMPL, BASEINSS13, BASEFGTS13_23",
          pl::VarArrayOf({8, 1, 1, 1, 13, D(2024, 12, 1), 0, 200, 100, 0, 1000, 0}));
  TSefipTrabalhador s;
  s.Preparar(8, EncodeDate(2024, 12, 1));
  s.AbrirArquivo(pasta_.string());
  s.Caminhar();
  const auto l = s.Linhas();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(Campo(l[0], 168, 182), "000000000000000");
  EXPECT_EQ(Campo(l[0], 183, 197), "000000000070000") << "13th FGTS base and the termination's 13th";
  EXPECT_EQ(Campo(l[0], 232, 246), "000000000030000");
  EXPECT_EQ(Campo(l[0], 247, 261), "000000000040000");
}

TEST_P(SefipTrabalhadores, Registros13e14DasAlteracoesDaCompetencia) {
  const char* al = "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAALTER, CODIGOALTERSEFIP, CONTEUDOANTERIOR";
  Inserir("ALTERACAOSEFIP", al, pl::VarArrayOf({1, 10, D(2024, 3, 1), 427, Variant::Null()}));
  Inserir("ALTERACAOSEFIP", al, pl::VarArrayOf({1, 10, D(2024, 3, 1), 405, "999.88877.76-6"}));
  Inserir("ALTERACAOSEFIP", al, pl::VarArrayOf({1, 10, D(2024, 2, 1), 404, "Outro mes"}));
  Inserir("ALTERACAOSEFIP", al, pl::VarArrayOf({1, 13, D(2024, 3, 1), 999, Variant::Null()}));
  Inserir("MUNICIPIO", "SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC", pl::VarArrayOf({"SP", 1, "SAO PAULO"}));
  Inserir("TIPOLOGRADOURO", "CODIGOTIPOLOGR, DESCRTIPOLOGR", pl::VarArrayOf({1, "RUA"}));
  pl::ExecutarSQLDireto(
      "UPDATE FUNCPESSOA SET CODIGOTIPOLOGR = 1, ENDERECO = 'DAS FLORES', NUMEROENDER = '10', BAIRRO = 'CENTRO', CEP = '01001-000',"
      " SIGLAESTADO = 'SP', CODIGOMUNIC = 1 WHERE CODIGOFUNCPESSOA = 4");
  {
    TSefipTrabalhador s;
    s.Preparar(kId, EncodeDate(2024, 3, 1));
    s.AbrirArquivo(pasta_.string());
    s.InicializaTipo13();
    EXPECT_TRUE(s.RegistroTipo13());
    s.FinalizaTipo13();
    s.InicializaTipo14();
    EXPECT_TRUE(s.RegistroTipo14());
    s.FinalizaTipo14();
    const auto l = s.Linhas();
    ASSERT_EQ(l.size(), 3u);
    // Ordered by the line: the change 405 carries the old PIS, so it comes last.
    EXPECT_EQ(Campo(l[0], 54, 64), "12345678901");
    EXPECT_EQ(Campo(l[0], 193, 195), "427");
    EXPECT_EQ(Campo(l[0], 196, 265), "04110" + std::string(65, ' '));
    EXPECT_EQ(Campo(l[0], 86, 92), "1234567");
    EXPECT_EQ(Campo(l[1], 54, 64), "99988877766");
    EXPECT_EQ(Campo(l[1], 193, 195), "405");
    EXPECT_EQ(pl::TrimRight(Campo(l[1], 196, 265)), "12345678901");
    EXPECT_EQ(Campo(l[2], 1, 2), "14");
    EXPECT_EQ(Campo(l[2], 54, 64), "44444444444");
    EXPECT_EQ(pl::TrimRight(Campo(l[2], 157, 206)), "RUA DAS FLORES 10");
    EXPECT_EQ(Campo(l[2], 227, 234), "01001000");
  }
  {
    // The 13th-salary file has neither record.
    TSefipTrabalhador s;
    s.Preparar(kId, EncodeDate(2024, 3, 1), 2);
    s.InicializaTipo13();
    EXPECT_FALSE(s.RegistroTipo13());
    s.InicializaTipo14();
    EXPECT_FALSE(s.RegistroTipo14());
  }
  {
    // FGTS Digital: nothing written, the routines still say rows were found.
    TSefipTrabalhador s;
    s.Preparar(kId, EncodeDate(2024, 3, 1));
    s.SetDigital(true);
    s.InicializaTipo13();
    EXPECT_TRUE(s.RegistroTipo13());
    s.InicializaTipo14();
    EXPECT_TRUE(s.RegistroTipo14());
  }
}

// The whole run with the built worker records: the preparation is the
// fixture's work rows, records 12 and 20 are not built yet.
class TSefipCompleto : public TSefipTrabalhador {
 protected:
  void InicializaCursores() override {
    FIDCalculo = 7;
    IniciarCursorReg();
    CarregarFuncLocalHistorico();
  }
  bool RegistroTipo12() override { return false; }
  void InicializaTipo20() override {}
  bool RegistroTipo20Loop() override { return false; }
  void FinalizaTipo20() override {}
};

TEST_P(SefipTrabalhadores, ExecucaoComOsRegistrosDosTrabalhadores) {
  Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL",
          pl::VarArrayOf({1, 1, "MATRIZ", 2, "12345678000195"}));
  Inserir("CFGESTABMOX", "CODIGOEMPRESA, CODIGOESTAB, CODIGOTABGPS, CENTRALFGTS", pl::VarArrayOf({1, 1, 1, 1}));
  Inserir("GPS", "CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, CODIGOFPAS, PERCPARTESAT, TERCEIROS",
          pl::VarArrayOf({1, 1, D(2024, 1, 1), 515, 2, "115"}));
  ResponsavelPeloArquivo(3);
  TSefipCompleto s;
  s.GenSefip("1", "", 0, "1..50", "", pasta_.string(), 600, 0, 0, 1, 115, 0, 1, false, 0, 0, 0, EncodeDate(2024, 3, 1),
             0, false, 0, 1, nullptr, nullptr, 0, "7", 3, 0, 1, nullptr, 0, 0, 0, 1, true);
  const auto linhas = Linhas(pl::LerArquivo((pasta_ / "SEFIP.RE").string()));
  std::string tipos;
  for (const auto& l : linhas) {
    EXPECT_EQ(l.size(), 360u);
    tipos += (tipos.empty() ? "" : " ") + l.substr(0, 2);
  }
  EXPECT_EQ(tipos, "00 10 30 30 30 30 90");
  ASSERT_EQ(ExecucoesDebito().size(), 1u);
  EXPECT_EQ(ExecucoesDebito()[0].linhasFGTS, 4) << "10 monthly and 13th, 13 and 15 monthly";
  EXPECT_EQ(LinhasDaExecucao(kId), 0);
  EXPECT_NE(s.FAvisos->ParaTexto().find("contrato 14 - Elis Nunes"), std::string::npos);
}

// ---------------------------------------------------------------- organogram units of an FPAS

TEST_P(SefipEmpresas, UnidadesDoEstabelecimentoComOFpas) {
  const char* o = "CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, CODIGOTABGPS, CODIGOEMPRESACENTR, CODIGOESTABCENTR, "
                  "CLASSIFORGANCENTR";
  const Variant nulo = Variant::Null();
  Inserir("ORGANOGRAMA", o, pl::VarArrayOf({1, 1, "01", 9, 1, 2, "02"}));  // centralised in 1.2 unit 02 (table 2)
  Inserir("ORGANOGRAMA", o, pl::VarArrayOf({1, 1, "03", 2, nulo, nulo, nulo}));
  Inserir("ORGANOGRAMA", o, pl::VarArrayOf({1, 1, "04", 1, nulo, nulo, nulo}));
  Inserir("ORGANOGRAMA", o, pl::VarArrayOf({1, 2, "02", 2, nulo, nulo, nulo}));
  auto unidades = [](int fpas, Variant mesSeg) {
    auto ds = pl::ExecutarSQL("Organograma12", pl::VarArrayOf({1, 1, fpas, mesSeg}));
    std::string r;
    for (; !ds->Eof(); ds->Next()) r += (r.empty() ? "" : " ") + pl::Trim(ds->FieldByName("CLASSIFORGAN")->AsString());
    return r;
  };
  // Table 2 carries FPAS 620 from 2024; table 1 has 515 up to April, 999 from May.
  EXPECT_EQ(unidades(620, D(2024, 4, 1)), "01 03");
  EXPECT_EQ(unidades(515, D(2024, 4, 1)), "04");
  EXPECT_EQ(unidades(515, D(2024, 6, 1)), "");
}

// ---------------------------------------------------------------- rounding adjustment

// Workers 30 to 34 (PIS in that order) with their FGTS event 98.01.01 in
// period 1 of 03/2024, one apportioned share each and a tax row; 30 is a
// teacher with a class-type share.
class SefipArredondamento : public Sefip {
 protected:
  void SetUp() override {
    Sefip::SetUp();
    if (IsSkipped()) return;
    Inserir("EVENTO", "CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT", pl::VarArrayOf({900, "FGTS", "98.01.01"}));
    Inserir("PERIODOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET",
            pl::VarArrayOf({1, 1, 1, D(2024, 3, 1)}));
  }
  // A worker with its stored FGTS; without `evento` it has no FGTS event.
  void Trabalhador(int contrato, double fgts, bool evento = true) {
    if (evento) {
      Inserir("CALCULOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO",
              pl::VarArrayOf({1, contrato, 1, 900, fgts}));
      Inserir("CALCULORATEIO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, VALOREVENTO",
              pl::VarArrayOf({1, contrato, 1, 900, 1, fgts}));
    }
    Inserir("IMPOSTOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, VALORFGTSNORM",
            pl::VarArrayOf({1, 1, contrato, 1, fgts}));
    if (contrato == 30 && evento)
      Inserir("CALCULOPROF",
              "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, CODIGOPROFTIPOAULA, SEQ, VALOREVENTO",
              pl::VarArrayOf({1, contrato, 1, 900, 1, 1, fgts}));
  }
  // The run's rounding lists from the stored FGTS of each worker's base.
  static void Registrar(TSefipTrabalhador& s, const std::map<int, double>& bases) {
    for (const auto& [contrato, base] : bases) {
      TnFGTSTrabalhadorSefip t;
      t.Inscricao = "100000000" + std::to_string(contrato);
      t.CodigoEmpresa = 1;
      t.CodigoFuncContr = contrato;
      t.BaseFGTSNorm = base;
      auto v = pl::ExecutarSQL("SELECT VALORFGTSNORM FROM IMPOSTOCALCULO WHERE CODIGOFUNCCONTR = " +
                               std::to_string(contrato));
      t.ValorFGTSNorm = v->FieldByName("VALORFGTSNORM")->AsFloat();
      t.PercFGTS = 8;
      s.RegistrarFGTS(t);
    }
  }
  // "contract=event/share/tax[/class]" of every worker.
  static std::string Gravado() {
    auto ds = pl::ExecutarSQL(
        "SELECT I.CODIGOFUNCCONTR, CE.VALOREVENTO AS EV, CR.VALOREVENTO AS RT, I.VALORFGTSNORM AS IC,"
        " P.VALOREVENTO AS PR FROM IMPOSTOCALCULO I"
        " LEFT JOIN CALCULOEVENTO CE ON CE.CODIGOFUNCCONTR = I.CODIGOFUNCCONTR"
        " LEFT JOIN CALCULORATEIO CR ON CR.CODIGOFUNCCONTR = I.CODIGOFUNCCONTR"
        " LEFT JOIN CALCULOPROF P ON P.CODIGOFUNCCONTR = I.CODIGOFUNCCONTR ORDER BY I.CODIGOFUNCCONTR");
    std::string r;
    for (; !ds->Eof(); ds->Next()) {
      auto f = [&](const char* c) {
        const pl::TField* x = ds->FieldByName(c);
        return x->IsNull() ? std::string("-") : pl::FormatFloat("0.00", x->AsFloat());
      };
      r += (r.empty() ? "" : " ") + ds->FieldByName("CODIGOFUNCCONTR")->AsString() + "=" + f("EV") + "/" + f("RT") +
           "/" + f("IC") + (ds->FieldByName("PR")->IsNull() ? "" : "/" + f("PR"));
    }
    for (char& ch : r)
      if (ch == ',') ch = '.';
    return r;
  }
  static const char* Professor() {
    return "SELECT CODIGOEMPRESA, 30 AS CODIGOFUNCCONTR FROM EMPRESA WHERE CODIGOEMPRESA = 1";
  }
};

TEST_P(SefipArredondamento, TotaisIguaisNadaGravado) {
  for (int c : {30, 31}) Trabalhador(c, 8);
  const std::string antes = Gravado();
  TSefipTrabalhador s;
  s.Preparar(0, EncodeDate(2024, 3, 1));
  Registrar(s, {{30, 100}, {31, 100}});
  s.AtualArredCfeValid();
  EXPECT_EQ(Gravado(), antes);
}

TEST_P(SefipArredondamento, TresCentavosAosTresPrimeirosPorPis) {
  // 4 × 100.10 at 8 %: 8.00 each, the validation 32.03.
  for (int c : {30, 31, 32, 33}) Trabalhador(c, 8);
  TSefipTrabalhador s;
  s.Preparar(0, EncodeDate(2024, 3, 1));
  s.Professores(Professor());
  s.CriarDebito();
  // Only worker 31 has a debit row: the others' debit data stay as they are.
  s.Debitos().AppendRecord({31, 1, Variant::FromDate(EncodeDate(2024, 3, 1)), 1, 1, 1, 0, 100.10, 8.00, 0, 0, ""});
  Registrar(s, {{30, 100.10}, {31, 100.10}, {32, 100.10}, {33, 100.10}});
  s.AtualArredCfeValid();
  EXPECT_EQ(Gravado(), "30=8.01/8.01/8.01/8.01 31=8.01/8.01/8.01 32=8.01/8.01/8.01 33=8.00/8.00/8.00");
  EXPECT_EQ(s.Debitos().RecordCount(), 1);
  s.Debitos().First();
  EXPECT_DOUBLE_EQ(pl::RoundValor(s.Debitos().FieldByName("ValorDevido")->AsFloat(), 2), 8.01);

  // A second run from the adjusted results adjusts nothing more.
  const std::string depois = Gravado();
  TSefipTrabalhador s2;
  s2.Preparar(0, EncodeDate(2024, 3, 1));
  s2.Professores(Professor());
  Registrar(s2, {{30, 100.10}, {31, 100.10}, {32, 100.10}, {33, 100.10}});
  s2.AtualArredCfeValid();
  EXPECT_EQ(Gravado(), depois);
}

TEST_P(SefipArredondamento, TrabalhadorSemEventoNaoGastaPasso) {
  // Worker 30 comes first by PIS but has no FGTS event: the three cents go to
  // 31, 32 and 33, and the company reaches the validated total.
  Trabalhador(30, 8, false);
  for (int c : {31, 32, 33}) Trabalhador(c, 8);
  TSefipTrabalhador s;
  s.Preparar(0, EncodeDate(2024, 3, 1));
  Registrar(s, {{30, 100.10}, {31, 100.10}, {32, 100.10}, {33, 100.10}});
  s.AtualArredCfeValid();
  EXPECT_EQ(Gravado(), "30=-/-/8.00 31=8.01/8.01/8.01 32=8.01/8.01/8.01 33=8.01/8.01/8.01");
}

TEST_P(SefipArredondamento, FalhaDesfazOsAjustesDaEmpresa) {
  for (int c : {30, 31, 32, 33}) Trabalhador(c, 8);
  const std::string antes = Gravado();
  TSefipTrabalhador s;
  s.Preparar(0, EncodeDate(2024, 3, 1));
  s.falharProfessor = 32;
  Registrar(s, {{30, 100.10}, {31, 100.10}, {32, 100.10}, {33, 100.10}});
  EXPECT_EQ(teste_regras::MensagemDe([&] { s.AtualArredCfeValid(); }), "Falha no contrato 32");
  EXPECT_EQ(Gravado(), antes) << "the adjustments of 30 and 31 are rolled back with the company's";
}

TEST_P(SefipArredondamento, FgtsDigitalIntocado) {
  for (int c : {30, 31, 32, 33}) Trabalhador(c, 8);
  const std::string antes = Gravado();
  TSefipTrabalhador s;
  s.Preparar(0, EncodeDate(2024, 3, 1));
  s.SetDigital(true);
  Registrar(s, {{30, 100.10}, {31, 100.10}, {32, 100.10}, {33, 100.10}});
  s.AtualArredCfeValid();
  EXPECT_EQ(Gravado(), antes);
}

}  // namespace teste_sefip
