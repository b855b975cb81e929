// The CAGED file of layout "L2009": every record cut at the positions of its
// table, the pair of lines of the change correction, the file names and the
// phone rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/DateUtils.h"
#include "staffdesk/declarations/caged/CagedArquivo.h"
#include "wagebase/rais-caged/Dadoscaged.h"

namespace {

using TCampos = std::vector<std::tuple<int, int, std::string>>;

std::string B(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// The text must not be longer than n: a negative count becomes a huge size in B and the string
// constructor throws.
std::string P(const std::string& s, int n) { return s + B(n - static_cast<int>(s.size())); }

// Positions are 1-based and inclusive, as in a record table: {10, 15} reads six characters from
// index 9. Each field must start right after the previous one and the last must end at 240, so a
// table with a gap or an overlap fails too.
void Conferir(const std::string& linha, const TCampos& campos) {
  ASSERT_EQ(linha.size(), 240u);
  int proxima = 1;
  for (const auto& [de, ate, esperado] : campos) {
    EXPECT_EQ(de, proxima) << "campo sem conferir antes da posição " << de;
    EXPECT_EQ(linha.substr(static_cast<std::size_t>(de - 1), static_cast<std::size_t>(ate - de + 1)), esperado)
        << "posições " << de << " a " << ate;
    proxima = ate + 1;
  }
  EXPECT_EQ(proxima, 241);
}

class DeclCaged : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test programs running at the same time out of each other's folder.
    // Tests in one process reuse the name, which works because TearDown empties it.
    pasta_ = std::filesystem::temp_directory_path() / ("caged-" + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta_);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(pasta_, ec);
  }
  // Splits only at CR LF and marks a last piece that lacks it, so a missing line end shows up in
  // the comparison. A file that ends in CR LF gives no extra empty line.
  static std::vector<std::string> Linhas(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    const std::string b = s.str();
    std::vector<std::string> r;
    for (std::size_t i = 0; i < b.size();) {
      const auto j = b.find("\r\n", i);
      if (j == std::string::npos) {
        r.push_back(b.substr(i) + "<sem CR LF>");
        break;
      }
      r.push_back(b.substr(i, j - i));
      i = j + 2;
    }
    return r;
  }
  // Builds one establishment with the given number of movements. Dates and competences are plain
  // integers, so leading zeros are lost here and the writer must restore them: 52024 is written as
  // 052024 and 1032019 as 01032019.
  static TCaged Dados(int movimentos, const std::string& tipoC) {
    TCaged c;
    c.TipoRegistroA = "A";
    c.Leiaute = "L2009";
    c.Competencia = 52024;
    c.Alteracao = 1;
    c.Sequencia = 1;
    c.TipoInscricao = 2;
    c.NumeroInscricao = 33333333000191LL;
    c.Nome = "ESCRITORIO CONTABIL SAO JOSE LTDA ME E FILIAIS";
    c.Endereco = "AVENIDA BEIRA MAR 500";
    c.CEP = 88010000;
    c.UF = "SC";
    c.DDD = 48;
    c.Telefone = 999887766;  // nine digits
    c.Ramal = 12;
    c.TotalEstabelecimentos = 1;
    c.TotalMovimentacoes = movimentos;
    c.TipoRegistroZ = "Z";
    c.NomeContato = "JOAO DA SILVA";
    c.EmailContato = "JOAO@ESCRITORIO.COM.BR";
    c.InscricaoContato = "123.456.789-09";
    TRegB& b = c.GetRegB(c.AddRegB());
    b.CodigoEmpresa = 1;
    b.CodigoEstab = 1;
    b.TipoRegistro = "B";
    b.TipoIdentificador = 2;
    b.NumeroIdentificador = 1111111000191LL;  // a CNPJ beginning with 0
    b.Sequencia = 2;
    b.PrimeiraDeclaracao = 2;
    b.Alteracao = 1;
    b.CEP = 88010100;
    b.Nome = "PADARIA SAO JOAO";
    b.Endereco = "RUA DAS FLORES 100";
    b.Bairro = "CENTRO";
    b.UF = "SC";
    b.TotalEmpregadosExistentes = 12;
    b.Porte = "3";
    b.AtividadeEconomica = 4721102;
    b.DDD = 48;
    b.Telefone = 32221111;
    b.Email = "RH@PADARIA.COM.BR";
    int seq = 3;
    for (int i = 0; i < movimentos; ++i) {
      TRegC& m = b.GetRegC(b.AddRegC());
      m.CodigoFuncContr = 100 + i;
      m.TipoRegistro = tipoC;
      m.TipoIdentificador = 2;
      m.NumeroIdentificador = 1111111000191LL;
      seq += tipoC == "X" ? 2 : 1;
      m.Sequencia = seq;
      m.PIS = 12345678901LL;
      m.Sexo = 2;
      m.DataNascimento = 17051990;
      m.GrauInstrucao = 7;
      m.Remuneracao = 150000;
      m.HorasSemanais = 44;
      m.DataAdmissao = 1032019;
      // The first movement is a termination on day 5; the others are admissions without a
      // termination day.
      m.TipoMovimento = i == 0 ? 31 : 10;
      m.DiaDesligamento = i == 0 ? 5 : 0;
      m.Nome = "ANA MARIA";
      m.NumeroCTPS = "1234567";
      m.SerieCTPS = "0012";
      m.UFCTPS = "SC";
      m.RacaCor = 2;
      // Only the second movement has the disability flag and the driver's occupation, so the two
      // records of a normal file cover both forms of these fields.
      m.Deficiencia = i == 1 ? "1" : "0";
      m.CBO = i == 1 ? "782510" : "411010";
      m.Aprendiz = "2";
      m.CPF = 12345678909LL;
      m.CEP = 88020000;
      m.NumeroExameToxicologico = "EX1234";
      m.DataExameMedico = "01022019";
      m.CnpjLaboratorio = "44444444000191";
      m.UFCRM = "SC";
      m.CRM = "12345";
      m.TrabalhoParcial = 2;
      m.Teletrabalho = 2;
      m.TrabalhoIntermitente = 1;
    }
    return c;
  }
  staffdesk::TnCagedParametros Parametros(int tipo) const {
    staffdesk::TnCagedParametros p;
    // The folder ends in a backslash while the expected paths use the platform's own separator, so
    // the writer has to accept either style.
    p.Pasta = pasta_.string() + "\\";
    p.TipoCaged = tipo;
    p.MeioFisico = 4;
    // The period is in May and the current date in March, so a file name or header shows which of
    // the two it was taken from.
    p.InicioPeriodo = pl::EncodeDate(2024, 5, 1);
    p.Hoje = pl::EncodeDate(2024, 3, 7);
    return p;
  }
  std::filesystem::path pasta_;
};

TEST_F(DeclCaged, RegistrosDoArquivoNormal) {
  TCaged c = Dados(2, "C");
  std::vector<std::pair<int, std::string>> msgs;
  const auto feitos = staffdesk::GravarArquivoCaged(c, Parametros(0), {}, [&](int k, const std::string& t) {
    msgs.emplace_back(k, t);
  });
  ASSERT_EQ(feitos.size(), 1u);
  // The normal file is named after the period, May 2024, and not after the current date.
  EXPECT_EQ(feitos[0], (pasta_ / "CGED2024.M05").string());
  const auto l = Linhas(feitos[0]);
  ASSERT_EQ(l.size(), 5u);  // A, B, C, C, Z
  // The name is cut to its 35 positions, losing its end, and the nine-digit phone 999887766 is
  // written as 99887766.
  Conferir(l[0], {{1, 1, "A"},          {2, 6, "L2009"},     {7, 8, "  "},        {9, 9, "4"},
                  {10, 15, "052024"},   {16, 16, "1"},       {17, 21, "00001"},   {22, 22, "1"},
                  {23, 36, "33333333000191"}, {37, 71, P("ESCRITORIO CONTABIL SAO JOSE LTDA M", 35)},
                  {72, 111, P("AVENIDA BEIRA MAR 500", 40)}, {112, 119, "88010000"}, {120, 121, "SC"},
                  {122, 125, "0048"},   {126, 133, "99887766"}, {134, 138, "00012"}, {139, 143, "00001"},
                  {144, 148, "00002"},  {149, 240, B(92)}});
  // The inscription was stored as a number of 13 digits; the zero in front comes back when it is
  // padded to 14.
  Conferir(l[1], {{1, 1, "B"},          {2, 2, "1"},         {3, 16, "01111111000191"}, {17, 21, "00002"},
                  {22, 22, "2"},        {23, 23, "1"},       {24, 31, "88010100"}, {32, 36, B(5)},
                  {37, 76, P("PADARIA SAO JOAO", 40)}, {77, 116, P("RUA DAS FLORES 100", 40)},
                  {117, 136, P("CENTRO", 20)}, {137, 138, "SC"}, {139, 143, "00012"}, {144, 144, "3"},
                  {145, 151, "4721102"}, {152, 155, "0048"}, {156, 163, "32221111"},
                  {164, 213, P("RH@PADARIA.COM.BR", 50)}, {214, 240, B(27)}});
  // The work card number is padded with a zero to eight digits. Positions 160 to 210 stay blank
  // although the movement has exam data, because its occupation is not a driver's.
  const TCampos c1 = {{1, 1, "C"},          {2, 2, "1"},          {3, 16, "01111111000191"}, {17, 21, "00004"},
                      {22, 32, "12345678901"}, {33, 33, "2"},     {34, 41, "17051990"}, {42, 43, "07"},
                      {44, 47, B(4)},       {48, 55, "00150000"}, {56, 57, "44"},      {58, 65, "01032019"},
                      {66, 67, "31"},       {68, 69, "05"},       {70, 109, P("ANA MARIA", 40)},
                      {110, 117, "01234567"}, {118, 121, "0012"}, {122, 128, B(7)},    {129, 129, "2"},
                      {130, 130, "2"},      {131, 136, "411010"}, {137, 137, "2"},     {138, 139, "SC"},
                      {140, 140, "0"},      {141, 151, "12345678909"}, {152, 159, "88020000"},
                      {160, 210, B(51)},    {211, 211, "2"},      {212, 212, "2"},     {213, 213, "1"},
                      {214, 240, B(27)}};
  Conferir(l[2], c1);
  // an admission: no termination day; a driver carries the exam fields right-aligned
  EXPECT_EQ(l[3].substr(67, 2), "  ");
  // The flag is translated, not copied: "1" stays "1", while the "0" of the first movement is
  // written as "2" in position 130.
  EXPECT_EQ(l[3].substr(129, 1), "1");
  // The pieces fill the 51 positions from 160 to 210: 17 for the exam number, 8 for the date, 14
  // for the laboratory, 2 for the state and 10 for the doctor's number.
  EXPECT_EQ(l[3].substr(159, 51), B(11) + "EX1234" + "01022019" + "44444444000191" + "SC" + B(5) + "12345");
  // The contact's CPF loses its dots and dash and is written as 11 digits.
  Conferir(l[4], {{1, 1, "Z"}, {2, 41, P("JOAO DA SILVA", 40)}, {42, 91, P("JOAO@ESCRITORIO.COM.BR", 50)},
                  {92, 98, "0000000"}, {99, 109, "12345678909"}, {110, 231, B(122)}, {232, 240, "000000000"}});
  // the nine-digit phone of record A keeps its last eight, with the note of record A only
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].first, 1);
  EXPECT_NE(msgs[0].second.find("telefone do Autorizado"), std::string::npos);
  // The writer changes the object it is given: after the call the phone itself has eight digits,
  // so the caller must not expect its data back untouched.
  EXPECT_EQ(c.Telefone, 99887766);
}

TEST_F(DeclCaged, CorrecaoDeAlteracaoEArquivoPorEstabelecimento) {
  TCaged c = Dados(10, "X");
  const auto feitos = staffdesk::GravarArquivoCaged(c, Parametros(3));
  ASSERT_EQ(feitos.size(), 1u);
  // The correction file is named after the current date: day 07, year 2024 and month 03.
  EXPECT_EQ(feitos[0], (pasta_ / "A072024.M03").string());
  const auto l = Linhas(feitos[0]);
  ASSERT_EQ(l.size(), 23u);  // A, B, 20 X, Z
  // The header takes the month of the current date as well, replacing the competence 05/2024 set
  // in the data.
  EXPECT_EQ(l[0].substr(9, 6), "032024");
  // The total counts written lines, not movements: 10 movements of two lines each give 20,
  // although the data says 10.
  EXPECT_EQ(l[0].substr(143, 5), "00020");
  int x = 0;
  for (const auto& linha : l) {
    EXPECT_EQ(linha.size(), 240u);
    if (linha[0] == 'X') ++x;
  }
  EXPECT_EQ(x, 20);
  // the pair: generator's sequence minus 1 with "1", then the sequence with "2", both with the competence
  EXPECT_EQ(l[2].substr(16, 5), "00004");
  // The digit is followed by the movement's own competence, 052024, which stays in May while the
  // header of the same file says March.
  EXPECT_EQ(l[2].substr(121, 7), "1052024");
  EXPECT_EQ(l[3].substr(16, 5), "00005");
  EXPECT_EQ(l[3].substr(121, 7), "2052024");

  // one file per establishment: the inscription's 14 digits in the name
  TCaged d = Dados(1, "C");
  auto p = Parametros(0);
  p.UmArquivoPorEstabelecimento = true;
  const auto porEstab = staffdesk::GravarArquivoCaged(d, p);
  ASSERT_EQ(porEstab.size(), 1u);
  // The name still carries the year and month of the period, with the inscription padded to 14
  // digits between them.
  EXPECT_EQ(porEstab[0], (pasta_ / "CGED_01111111000191_2024.M05").string());
  // inclusion type 1 carries the type and the competence
  TCaged e = Dados(1, "X");
  const auto inclusao = staffdesk::GravarArquivoCaged(e, Parametros(1));
  EXPECT_EQ(Linhas(inclusao[0])[2].substr(121, 7), "1052024");
}

TEST_F(DeclCaged, ValorQueNaoCabeNaoDeixaArquivo) {
  { std::ofstream(pasta_ / "CGED2024.M05", std::ios::binary) << "ANTERIOR"; }
  TCaged c = Dados(2, "C");
  // This is the second movement, whose contract is 100 + 1, the number the message must name along
  // with the field and the file.
  c.GetRegB(0).GetRegC(1).PIS = 123456789012LL;  // 12 digits in 11
  try {
    staffdesk::GravarArquivoCaged(c, Parametros(0));
    ADD_FAILURE() << "aceitou o PIS";
  } catch (const std::exception& x) {
    const std::string m = x.what();
    EXPECT_NE(m.find("CGED2024.M05"), std::string::npos) << m;
    EXPECT_NE(m.find("PIS"), std::string::npos) << m;
    EXPECT_NE(m.find("contrato 101"), std::string::npos) << m;
  }
  // The earlier file must survive a failed run unchanged. It was written without a line end, hence
  // the mark that Linhas adds.
  EXPECT_EQ(Linhas((pasta_ / "CGED2024.M05").string()), std::vector<std::string>{"ANTERIOR<sem CR LF>"});
  std::size_t n = 0;
  for (const auto& f : std::filesystem::directory_iterator(pasta_)) n += f.is_regular_file();
  // Only the earlier file may remain: a partial or temporary file left by the failed run would
  // raise the count.
  EXPECT_EQ(n, 1u);
}

}  // namespace
