// Period, date, look-up and GPS field-expression functions that answer
// without a question to the database.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "staffdesk/tests/support/ExpressoesCampo.h"

using namespace teste;

namespace {

// The date and time of a result, "dd/mm/yyyy hh:nn:ss.zzz".
std::string DataHora(const pl::Variant& v) {
  int h, mi, s, ms;
  pl::DecodeTime(v.AsDateTime(), h, mi, s, ms);
  char buf[32];
  std::snprintf(buf, sizeof buf, " %02d:%02d:%02d.%03d", h, mi, s, ms);
  return pl::DateToStr(v.AsDateTime()) + buf;
}

}  // namespace

TEST(ExpressoesCampo2SemBanco, MonthEndIsTheDayBeforeTheLastAtItsLastMoment) {
  struct {
    const char* data;
    const char* esperado;
  } casos[] = {
      {"01/03/2025", "30/03/2025 23:59:59.999"},
      {"31/03/2025", "30/03/2025 23:59:59.999"},
      {"15/02/2024", "28/02/2024 23:59:59.999"},
      {"15/02/2025", "27/02/2025 23:59:59.999"},
      {"10/12/2024", "30/12/2024 23:59:59.999"},
  };
  for (const auto& c : casos) {
    const pl::Variant v = Externo("PEGARENDOFTHEMONTH", {c.data});
    ASSERT_EQ(v.Type(), pl::VarType::Date) << c.data;
    EXPECT_EQ(DataHora(v), c.esperado) << c.data;
  }
  EXPECT_EQ(Resultado("PEGARENDOFTHEMONTH", {""}), "texto:");
  EXPECT_EQ(Resultado("PEGARENDOFTHEMONTH", {}), "texto:");
  EXPECT_EQ(Falha("PEGARENDOFTHEMONTH", {"31/02/x"}), "Parâmetro inválido para a função externa ENDOFTHEMONTH");
}

TEST(ExpressoesCampo2SemBanco, DecemberSwitchesAndCurrentTime) {
  pl::LimparExternalVars();
  ConferirExpressoes({
      {"CONFERIRCOMPETENCIADEZEMBRO", {"01/12/2024"}, "bool:true"},
      {"CONFERIRCOMPETENCIADEZEMBRO", {"01/11/2024"}, "bool:false"},
      {"CONFERIRCOMPETENCIADEZEMBRO", {"dezembro"}, "bool:false"},
      {"CONFERIRCOMPETENCIADEZEMBRO", {""}, "bool:false"},
      {"CONFERIRCOMPETENCIADEZEMBRO", {}, "bool:false"},
      {"HABILITACAMPOCALCULOGRCS", {"0", ""}, "bool:true"},
      {"HABILITACAMPOCALCULOGRCS", {"0", "12"}, "bool:false"},
      {"HABILITACAMPOCALCULOGRCS", {"0", "1..5"}, "bool:true"},
      {"HABILITACAMPOCALCULOGRCS", {"0", "1;3"}, "bool:true"},
      {"HABILITACAMPOCALCULOGRCS", {"0", "0"}, "bool:true"},
      {"HABILITACAMPOCALCULOGRCS", {"3", ""}, "bool:false"},
      {"HABILITACAMPOCALCULOGRCS", {"x", ""}, "bool:true"},
      // Apportionment switches ask nothing unless both are numbers.
      {"HABILITARATEIOHOLERITE", {"x", "1"}, "bool:true"},
      {"HABILITARATEIOHOLERITE", {"1", ""}, "bool:true"},
      {"VALORRATEIOHOLERITE", {"x", "1"}, "int:-1"},
      {"PERIODOCALCCOMPL", {"0"}, "bool:false"},
      {"PEGARTIPOANUIDADE", {"", "01/01/2024"}, "int:0"},
      {"EVENTOCODIGOBENEFI", {"0"}, "bool:false"},
      {"EVENTOCODIGOBENEFI", {"abc"}, "bool:false"},
  });
  const std::string hora = Externo("PEGARHORAMINUTOATUAL", {}).AsString();
  ASSERT_EQ(hora.size(), 5u);
  EXPECT_EQ(hora[2], ':');
}

TEST(ExpressoesCampo2SemBanco, GenericLookUpRefusesNamesAndConditionsThatAreNotPlain) {
  const std::string msg = "Parâmetro inválido para a função externa PEGARVALORCAMPO";
  for (const pl::TListaParametros& args : std::vector<pl::TListaParametros>{
           {"EMPRESA", "NOMEEMPRESA"},
           {"EMPRESA", "", "CODIGOEMPRESA = 1"},
           {"FLD_", "NOMEEMPRESA", "CODIGOEMPRESA = 1"},
           {"EMPRESA; DELETE FROM EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = 1"},
           {"EMPRESA E JOIN ESTAB T ON 1=1", "NOMEEMPRESA", "CODIGOEMPRESA = 1"},
           {"EMPRESA", "(SELECT 1 FROM EMPRESA)", "CODIGOEMPRESA = 1"},
           {"EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = 1; DELETE FROM EMPRESA"},
           {"EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = 1 -- x"},
           {"EMPRESA", "NOMEEMPRESA", "1=1 /* x */"},
           {"EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = 1 OR 1", "1"},
           {"EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA", "1", "1=1 OR CODIGOEMPRESA", "2"},
           {"EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA", "1", "", "", "X;DROP", "3"},
       }) {
    std::string texto;
    for (const auto& a : args) texto += "[" + a + "]";
    EXPECT_EQ(Falha("PEGARVALORCAMPO", args), msg) << texto;
  }
  ConferirExpressoes({
      {"PEGARVALOREMPRESA", {" 12 "}, "texto: 12 "},
      {"PEGARVALOREMPRESA", {}, "texto:"},
      {"PEGARVALORFUNCIONARIO", {"15"}, "int:15"},
      {"PEGARVALORFUNCIONARIO", {"abc"}, "int:0"},
  });
}

TEST(ExpressoesCampo2SemBanco, DigitalCertificateFieldsBySerialNumber) {
  // Two self-made certificates: a company's (CNPJ) in PEM, a person's (CPF) in DER.
  pl::nConfig().SetValor("PastaCertificadosDigitais",
                         std::string(FOLHA_SOURCE_DIR) + "/staffdesk/tests/fixtures/certificados");
  ConferirExpressoes({
      {"VALORCAMPOCERTIFDIGITAL", {"1A2B3C", "NOMEEMPRESA"}, "texto:ALFA COMERCIO LTDA"},
      {"VALORCAMPOCERTIFDIGITAL", {"1a:2b:3c", "inscricao"}, "texto:12.345.678/0001-99"},
      {"VALORCAMPOCERTIFDIGITAL", {"001A2B3C", "tipoinscricao"}, "texto:1"},
      {"VALORCAMPOCERTIFDIGITAL", {"1A2B3C", "QUALQUER"}, "texto:ALFA COMERCIO LTDA"},
      {"VALORCAMPOCERTIFDIGITAL", {"4D5E", "INSCRICAO"}, "texto:123.456.789-09"},
      {"VALORCAMPOCERTIFDIGITAL", {"4D5E", "TIPOINSCRICAO"}, "texto:2"},
      {"VALORCAMPOCERTIFDIGITAL", {"4D5E", "DATAVENCIMENTO"}, "texto:16/12/2036"},
      {"VALORCAMPOCERTIFDIGITAL", {"FFFF", "NOMEEMPRESA"}, "texto:"},
  });
  // No serial: nothing is read, not even a folder that does not exist.
  pl::nConfig().SetValor("PastaCertificadosDigitais", "/nao/existe");
  EXPECT_EQ(Resultado("VALORCAMPOCERTIFDIGITAL", {"", "NOMEEMPRESA"}), "texto:");
  EXPECT_EQ(Resultado("VALORCAMPOCERTIFDIGITAL", {"1A2B3C", "NOMEEMPRESA"}), "texto:");
  pl::nConfig().LimparValores();
}
