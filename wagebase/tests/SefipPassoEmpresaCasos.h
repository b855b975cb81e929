#pragma once
// The company step of the SEFIP file with the built records 12, 20, 21 and
// 32 on a fresh database (Firebird, and PostgreSQL with FOLHA_PG): records
// 00, 10 and 30 and the worker walk are test doubles that write lines of
// known content; the worker walk runs the movement records of each worker.
// The file is compared byte for byte with one written from the layout.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/FileStreamNotUnicode.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "wagebase/fgts-sefip/nmoxOSefip.h"
#include "wagebase/fgts-sefip/nmoxOSefipTipo30.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_sefip_passo {

namespace fs = std::filesystem;
using pl::EncodeDate;
using pl::Variant;

// The double's record 30 of a contract: fields 2 to 9 as the layout has them.
inline std::string Linha30(const std::string& inscrEmpresa, int contrato, int tipoTomador,
                           const std::string& inscrTomador) {
  TXRegistroTipo30 r;
  r.TipoInscrEmpresa = 1;
  r.InscrEmpresa = inscrEmpresa;
  InscricaoTomadorTipo30(tipoTomador, inscrTomador, 1, r.TipoInscrTomador, r.InscrTomador);
  r.Inscricao = "1234567890" + std::to_string(contrato % 10);
  r.DataAdm = EncodeDate(2019, 1, 7);
  r.Categoria = "1";
  r.Nome = "TRABALHADOR " + std::to_string(contrato);
  r.NumeroCTPS = "1234";
  r.SerieCTPS = "1";
  r.DataOpcaoFGTS = EncodeDate(2019, 1, 7);
  r.DataNasc = EncodeDate(1990, 1, 1);
  r.CBO = "4110";
  return MontarLinhaTipo30(r, "");
}

class TSefipPasso : public TmoxOSefip {
 public:
  using TmoxOSefip::DadosExport;
  ~TSefipPasso() override {
    AArqTxt.reset();
    if (!arquivo_.empty()) fs::remove(arquivo_);
  }
  void Preparar(int codigo, pl::TDateTime compet, bool digital = false) {
    FIDCalculo = 7;
    DataInicial = Compet = compet;
    DataFinal = pl::EndOfTheMonth(compet);
    FCompetIni = FCompetFim = compet;
    ACodigoImposto = codigo;
    FTipoArquivo = pl::TnSefipTipoArquivo::staNormal;
    ACompetChar = "202103";
    AGerarProdutorRural = 1;
    ATipoRecolGPS = 1;
    SetEhFGTSDigital(digital);
    arquivo_ = (fs::temp_directory_path() / ("sefip_passo_" + std::to_string(::getpid()) + ".re")).string();
    if (!digital) AArqTxt = std::make_unique<pl::TnFileStreamNotUnicode>(arquivo_, pl::fmCreate);
  }
  std::string Arquivo() {
    AArqTxt->Close();
    AArqTxt.reset();
    return pl::LerArquivo(arquivo_);
  }
  bool ArquivoExiste() const { return fs::exists(arquivo_); }
  std::vector<std::string> linhas32;  // the records 32 built, also without a file

 protected:
  void RegistroTipo00() override {
    ALinha = "00" + std::string(308, 'h') + "1" + std::string(49, 'h');
    FLinhaTipo00 = ALinha;
    GravarLinha("00", "");
  }
  void InicializaTipo10() override {
    cTipo10 = pl::ExecutarSQL(
        "SELECT E.CODIGOEMPRESA, CAST(1 AS INTEGER) AS CODIGOESTAB, CAST(2 AS INTEGER) AS TIPOINSCR,"
        " E.NOMEEMPRESA AS INSCRFEDERAL, CAST(0 AS NUMERIC(16,2)) AS DEDUCAO, CAST(0 AS NUMERIC(16,2)) AS "
        "SALFAMILIA,"
        " CAST(0 AS NUMERIC(16,2)) AS BASEINSS, CAST(0 AS NUMERIC(16,2)) AS BASEINSS13,"
        " CAST(0 AS NUMERIC(16,2)) AS PERCISENCAOFILANT, CAST(0 AS INTEGER) AS TIPOENQUAD,"
        " CAST(NULL AS VARCHAR(30)) AS PROCESSO, CAST(NULL AS INTEGER) AS PROCESSOANO, CAST(NULL AS INTEGER) "
        "AS VARAJCJ,"
        " CAST(NULL AS DATE) AS PERIODOINICIAL, CAST(NULL AS DATE) AS PERIODOFINAL FROM EMPRESA E"
        " ORDER BY E.CODIGOEMPRESA");
    cOutEmp = pl::ExecutarSQL(
        "SELECT OE.INSCRFEDERAL, OE.NOMEOUTEMP, CAST('RUA' AS VARCHAR(20)) AS DESCRTIPOLOGR, OE.ENDERECO,"
        " OE.NUMEROENDER, OE.COMPLENDER, OE.BAIRRO, OE.CEP, CAST('CURITIBA' AS VARCHAR(40)) AS NOMEMUNIC,"
        " OE.SIGLAESTADO FROM OUTRAEMPRESA OE ORDER BY OE.INSCRFEDERAL");
    AEofTipo10 = AEofTipo30 = !cTipo10->Eof();
  }
  bool RegistroTipo10() override {
    if (!AEofTipo10) return false;
    ACodigoEmpresa = cTipo10->FieldByName("CODIGOEMPRESA")->AsInteger();
    ACodigoEstab = 1;
    FCompTomadorSemGPS = ACodigoImposto != 155;
    inscr_ = pl::LimparStrToInteger(cTipo10->FieldByName("INSCRFEDERAL")->AsString());
    ALinha = "101" + inscr_ + std::string(343, 'e');
    FLinhaTipo10 = ALinha;
    GravarLinha("10", "");
    return true;
  }
  void InicializaTipo13() override {}
  bool RegistroTipo13() override { return false; }
  void FinalizaTipo13() override {}
  void InicializaTipo14() override {}
  bool RegistroTipo14() override { return false; }
  void FinalizaTipo14() override {}
  bool RegistroTipo20Loop() override {
    emTomador_ = true;
    const bool r = TmoxOSefip::RegistroTipo20Loop();
    emTomador_ = false;
    return r;
  }
  // The run's workers of the company, of the current taker or of none.
  void InicializaTipo30() override {
    trabalhadores_ = pl::ExecutarSQL(
        "SELECT CS.CODIGO, OE.TIPOINSCR, OE.INSCRFEDERAL FROM CLCSEFIP CS"
        " LEFT JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = CS.CODIGOOUTEMP WHERE CS.IDCALCULO = 7"
        " AND CS.CODIGOEMPRESA = " +
        std::to_string(ACodigoEmpresa) +
        (emTomador_ ? " AND OE.INSCRFEDERAL = '" + AInsFedOutEmpStr + "'"
                    : std::string(" AND CS.CODIGOOUTEMP IS NULL")) +
        " ORDER BY CS.CODIGO");
    AEofTipo30 = !trabalhadores_->Eof();
  }
  bool RegistroTipo30Loop() override {
    if (!trabalhadores_ || trabalhadores_->Eof()) return false;
    ACodigoFuncContr = trabalhadores_->FieldByName("CODIGO")->AsInteger();
    FLinhaTipo30 = Linha30(inscr_, ACodigoFuncContr, trabalhadores_->FieldByName("TIPOINSCR")->AsInteger(),
                           trabalhadores_->FieldByName("INSCRFEDERAL")->AsString());
    ALinha = FLinhaTipo30;
    GravarLinha("30", "");
    AEofTipo30 = true;
    // The movements of the worker follow its record 30.
    InicializaTipo32();
    while (RegistroTipo32()) linhas32.push_back(ALinha);
    FinalizaTipo32();
    trabalhadores_->Next();
    return true;
  }
  void FinalizaTipo30() override {
    trabalhadores_.reset();
    AEofTipo30 = false;
  }
  void AtualArredCfeValid() override {}

 private:
  std::unique_ptr<pl::TnClientDataSet> trabalhadores_;
  std::string inscr_, arquivo_;
  bool emTomador_ = false;
};

class SefipPassoEmpresa : public teste_regras::BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    // The company's registration is kept in its name for the double.
    Inserir("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", pl::VarArrayOf({1, "11111111000191"}));
    Inserir("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", pl::VarArrayOf({2, "22222222000191"}));
    Inserir(
        "OUTRAEMPRESA",
        "CODIGOOUTEMP, NOMEOUTEMP, TIPOINSCR, INSCRFEDERAL, ENDERECO, NUMEROENDER, COMPLENDER, BAIRRO, CEP, "
        "SIGLAESTADO",
        pl::VarArrayOf({5, "OBRA", 2, "33.333.333/0001-33", "X", "1", "A", "B", "80000-000", "PR"}));
    const char* cs = "IDCALCULO, CODIGOEMPRESA, CODIGOESTAB, TIPO, CODIGO, CODIGOOUTEMP";
    Inserir("CLCSEFIP", cs, pl::VarArrayOf({7, 1, 1, 1, 10, Variant::Null()}));
    Inserir("CLCSEFIP", cs, pl::VarArrayOf({7, 1, 1, 1, 20, 5}));
    Inserir("CLCSEFIP", cs, pl::VarArrayOf({7, 2, 1, 1, 30, Variant::Null()}));
    Inserir("INSSCOMP",
            "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, CODIGOOUTEMP, TIPOGPS, VALORCOMP, COMPETINISEFIP, "
            "COMPETFINSEFIP",
            pl::VarArrayOf({1, 1, D(2021, 3, 1), 1, 5, 1, 12.34, D(2020, 1, 1), D(2020, 2, 1)}));
    Inserir("SITUACAO", "CODIGOSIT, DESCRSIT, TIPOSIT, TIPOAFASTSEFIP, TIPORETORNOSEFIP",
            pl::VarArrayOf({1, "DOENCA", "03", "P1", "Z5"}));
    const char* fc =
        "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM, CATEGORIA";
    Inserir("FUNCCONTRATO", fc, pl::VarArrayOf({1, 10, 10, 1, D(2019, 1, 7), Variant::Null(), 1}));
    Inserir("FUNCCONTRATO", fc, pl::VarArrayOf({1, 20, 20, 1, D(2019, 1, 7), D(2021, 3, 12), 1}));
    Inserir("FUNCCONTRATO", fc, pl::VarArrayOf({2, 30, 30, 1, D(2019, 1, 7), Variant::Null(), 1}));
    // Contract 10: an illness leave with 15 medical-licence days.
    Inserir("AFASTAMENTO",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO, DIASLICMEDICA",
            pl::VarArrayOf({1, 10, D(2021, 3, 10), 1, 1, D(2021, 5, 20), 15}));
    // Contract 20 (at the taker): dismissed on 12 March.
    Inserir("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB",
            pl::VarArrayOf({1, 20, D(2019, 1, 7), 1}));
    Inserir("RESCISAO",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, DATARESC, DATAPGTORESC, FGTSMESANT, "
            "TIPOAFASTSEFIP, VALORMULTA",
            pl::VarArrayOf({1, 20, 0, 1, D(2021, 3, 12), D(2021, 3, 15), 0, "I1", 100}));
    // Contract 30 of company 2: transferred out of the company on 20 March.
    Inserir("TRANSFFUNCSAIDA", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, TIPOAFASTSEFIP",
            pl::VarArrayOf({2, 30, D(2021, 3, 20), 1, "N2"}));
  }
  // A record 32 from the layout: fields 2 to 9 of the worker's record 30.
  static std::string R32(const std::string& l30, const std::string& codigo, const std::string& data,
                         const std::string& ind) {
    return "32" + l30.substr(2, 121) + codigo + data + ind + std::string(225, ' ') + "*";
  }
  static std::string Pad(const std::string& s, std::size_t n) { return s + std::string(n - s.size(), ' '); }
};

TEST_P(SefipPassoEmpresa, ArquivoDeDuasEmpresasComTomadorEMovimentos) {
  TSefipPasso s;
  s.Preparar(150, EncodeDate(2021, 3, 1));
  s.DadosExport();
  const std::string w10 = Linha30("11111111000191", 10, 0, "");
  const std::string w20 = Linha30("11111111000191", 20, 2, "33.333.333/0001-33");
  const std::string w30 = Linha30("22222222000191", 30, 0, "");
  const std::string z15(15, '0');
  const std::vector<std::string> esperado = {
      "00" + std::string(308, 'h') + "1" + std::string(49, 'h'),
      "10111111111000191" + std::string(343, 'e'),
      w10,
      R32(w10, "P3", "09032021", " "),
      R32(w10, "P1", "24032021", " "),
      R32(w10, "Z5", "24032021", " "),
      "20"
      "1"
      "11111111000191"
      "1"
      "33333333000133" +
          std::string(21, '0') + Pad("OBRA", 40) + Pad("RUA X 1 A", 50) + Pad("B", 20) + "80000000" +
          Pad("CURITIBA", 20) + "PR" + "    " + z15 + z15 + "0" + std::string(14, '0') + z15 + z15 +
          std::string(45, '0') + std::string(42, ' ') + "*",
      "21"
      "1"
      "11111111000191"
      "1"
      "33333333000133" +
          std::string(21, '0') + "000000000001234" + "202001" + "202002" + z15 + z15 + std::string(45, '0') +
          std::string(204, ' ') + "*",
      w20,
      R32(w20, "I1", "12032021", "S"),
      "10122222222000191" + std::string(343, 'e'),
      w30,
      R32(w30, "N2", "19032021", " "),
      "90" + std::string(51, '9') + std::string(306, ' ') + "*",
  };
  std::string arquivo;
  for (std::size_t i = 0; i < esperado.size(); ++i) {
    ASSERT_EQ(esperado[i].size(), 360u) << i;
    arquivo += esperado[i] + (i + 1 < esperado.size() ? "\r\n" : "");
  }
  const std::string gerado = s.Arquivo();
  EXPECT_EQ(gerado, arquivo);
  if (gerado != arquivo)
    for (std::size_t i = 0; i < gerado.size(); i += 362) ADD_FAILURE() << gerado.substr(i, 360);
}

TEST_P(SefipPassoEmpresa, FGTSDigitalMontaOsRegistrosSemArquivo) {
  TSefipPasso s;
  s.Preparar(150, EncodeDate(2021, 3, 1), true);
  s.DadosExport();
  EXPECT_FALSE(s.ArquivoExiste());
  ASSERT_EQ(s.linhas32.size(), 5u);
  EXPECT_EQ(s.linhas32[3].substr(123, 11), "I112032021S");
}

}  // namespace teste_sefip_passo
