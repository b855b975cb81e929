// The records of the RAIS file cut at the positions of their layout tables:
// each field compared with its expected text, so a shifted field names
// itself; both variants.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/ledger/eSocialEnums.h"
#include "staffdesk/declarations/DeclaracaoTela.h"
#include "staffdesk/declarations/rais/RaisRegistros.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"

namespace {

using staffdesk::TnRaisTipoArquivo;
using TCampos = std::vector<std::tuple<int, int, std::string>>;

// Returns n blanks, the expected content of a filler stretch.
std::string B(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// Pads an expected text on the right to the width of its field. It counts bytes, so the texts are
// given without accents, one byte for each column. A text longer than n makes the blank count
// negative; cast to size_t it becomes huge and the string constructor throws, so an expectation
// that is too long cannot go unnoticed.
std::string P(const std::string& s, int n) { return s + B(n - static_cast<int>(s.size())); }

// Checks a whole record against a table of fields given as 1-based, inclusive column ranges with
// their expected text. Besides comparing contents it demands that the ranges follow one another
// without gap or overlap and end at the record's last column, so no column stays unchecked. A
// field {7, 20} is read as substr(6, 14).
void Conferir(const std::string& linha, std::size_t tamanho, const TCampos& campos) {
  // A wrong length ends the check here, because a later substr that starts past the end would
  // throw and hide the real cause. ASSERT leaves only this helper; the calling test goes on.
  ASSERT_EQ(linha.size(), tamanho);
  int proxima = 1;
  for (const auto& [de, ate, esperado] : campos) {
    // proxima is the first column not yet covered. A field that starts later leaves a gap, one
    // that starts earlier overlaps its predecessor, and both fail here.
    EXPECT_EQ(de, proxima) << "campo sem conferir antes da posição " << de;
    EXPECT_EQ(linha.substr(static_cast<std::size_t>(de - 1), static_cast<std::size_t>(ate - de + 1)), esperado)
        << "posições " << de << " a " << ate;
    // Continues from this field's own end, so one wrong boundary in the table does not make the
    // fields after it fail as well.
    proxima = ate + 1;
  }
  // A table that stops before the end of the record fails here: after a last field ending at 584,
  // proxima must be 585.
  EXPECT_EQ(proxima, static_cast<int>(tamanho) + 1);
}

// Fixture that builds single records through a declaration object and returns their text, without
// writing a whole RAIS. Cabecalho, Estab and Empregado return fresh sample data on each call, so a
// test may change its copy freely.
class DeclRaisRegistros : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folder.
    // Tests within one process reuse the name, which works because TearDown removes the folder.
    pasta_ = std::filesystem::temp_directory_path() / ("rais-reg-" + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta_);
    arquivo_ = std::make_unique<staffdesk::TnArquivoDeclaracao>((pasta_ / "RAIS2019.TXT").string());
  }
  void TearDown() override {
    // The declaration object was given a path inside the folder, so it is destroyed before the
    // folder is removed.
    arquivo_.reset();
    std::error_code ec;
    // With the error_code overload a failed removal does not throw out of TearDown.
    std::filesystem::remove_all(pasta_, ec);
  }
  // Returns the finished text of one record: the layout is chosen by record type and variant,
  // montar fills the line, and Concluir closes it. The variant is needed twice, here for the
  // layout and inside the lambda for the MontarRegistro function, and both must be the same.
  template <class F>
  std::string Linha(int tipo, TnRaisTipoArquivo v, F montar) {
    TnLinhaLeiaute l = arquivo_->Linha(staffdesk::RegistroRais(tipo, v));
    montar(l);
    return l.Concluir();
  }
  // Sample data for the type 0 record. The name and the city carry accents that the expected texts
  // lack, which shows the conversion at work. The declarant and the responsible party have
  // different inscriptions, so swapping the two would be noticed. Retificacao, DataRetificacao and
  // CREA stay at their defaults, which the first check expects as "2" and zeros.
  static staffdesk::TRaisCabecalho Cabecalho() {
    staffdesk::TRaisCabecalho c;
    c.InscricaoDeclarante = 11111111000191LL;
    c.PrefixoDeclarante = "00";
    c.InscricaoResponsavel = 33333333000191LL;
    c.TipoInscricaoResponsavel = 1;
    c.Nome = "ESCRITÓRIO CONTÁBIL SÃO JOSÉ";
    c.Endereco = "AVENIDA BEIRA MAR";
    c.Numero = 500;
    c.Complemento = "SALA 3";
    c.Bairro = "CENTRO";
    c.Cep = 88010000;
    c.CodigoMunicipio = 4205407;
    c.NomeMunicipio = "FLORIANÓPOLIS";
    c.UF = "SC";
    c.DDD = 48;
    // Nine digits fill columns 215 to 223 exactly; the establishment's eight-digit number covers
    // the case with a leading zero.
    c.Telefone = 999887766;
    c.Email = "joao@escritorio.com.br";
    c.NomeResponsavelCPF = "JOAO DA SILVA";
    c.CPF = 12345678909LL;
    c.DataGeracao = pl::EncodeDate(2020, 1, 15);
    // A leap day, expected in the record as 29021980.
    c.NascimentoResponsavel = pl::EncodeDate(1980, 2, 29);
    return c;
  }
  // Sample establishment for the type 1 record, also the source of the inscription and prefix at
  // the start of each employee record.
  static staffdesk::TRaisEstab Estab() {
    staffdesk::TRaisEstab e;
    // A reference into e, so the assignments below fill the structure that is returned.
    TReg1& r = e.r;
    r.CodigoEmpresa = 1;
    r.InscrEstab = 11111111000191LL;
    r.PrefixoEstab = "00";
    r.NomeEstab = "PADARIA SÃO JOÃO";
    r.EnderEstab = "RUA DAS FLORES";
    r.NumeroEnder = 100;
    r.ComplEnder = "SALA 2";
    r.Bairro = "CENTRO";
    r.Cep = 88010100;
    r.CodigoMunicRais = 4205407;
    r.NomeMunic = "FLORIANÓPOLIS";
    r.SiglaEstado = "SC";
    r.DDDFone = 48;
    // One digit short of the nine-column field, so the record must show 032221111.
    r.NumeroFone = 32221111;
    r.EMail = "rh@padaria.com.br";
    r.AtivFederal = 4721102;
    r.NaturJuridica = 2062;
    r.Propriet = 2;
    r.MesDataBase = 5;
    r.TipoInscr = 1;
    r.PorteEmp = 3;
    r.OptanteSimples = 2;
    r.ParticPAT = 1;
    r.PorcServProp = 60;
    r.PorcRefConv = 40;
    r.EncerAtiv = 2;
    r.InscrFedMensSind = 11111111000111LL;
    // Amounts are written in cents without a separator: 12.34 becomes 1234 and then 000001234 in
    // nine columns.
    r.ValorMensSind = 12.34;
    r.CentralRecolhSind = 1;
    r.Sindicalizada = 2;
    // A text rather than a number, converted by the rule that TipoControlePonto tests further
    // down; "5" stays 5 and appears as 05.
    r.TipoControlePonto = "5";
    e.InscrFedCentralRecolhSind = 12345678000195LL;
    return e;
  }
  // Sample contract for the type 2 record. Its values exercise the conversions: an accent and an
  // apostrophe in the name, a missing CPF, amounts with cents, dates, and hours held in minutes.
  static TReg2 Empregado() {
    TReg2 f;
    f.CodigoFuncContr = 7;
    f.PisPasep = 12345678901.0;
    // Both the apostrophe and the accent must go: the record shows ANA MARIA DAVILA.
    f.NomeEmpreg = "ANA MARIA D'ÁVILA";
    f.DataNasc = pl::EncodeDate(1990, 5, 17);
    f.Nacionalidade = 10;
    f.GrauInstr = 7;
    // A missing CPF is expected as eleven zeros, not as blanks.
    f.CPFEmpreg = 0;
    f.CTPSNumeroSerie = "1234567000123";
    f.DataAdmTransf = pl::EncodeDate(2019, 3, 1);
    f.TipoAdmRais = 2;
    f.SalarioContr = 1500.00;
    f.TipoSalarioContr = 1;
    f.HorasSem = 44;
    f.CBO = "411010";
    f.TipoVinculo = "10";
    // Only the first and the last month have pay, so a shift by one month in either direction
    // shows up against the zeros between them.
    f.Remun[0] = 1500;
    f.Remun[11] = 1234.56;
    f.Adto13 = 750;
    f.MesAdto13 = 11;
    f.ParcFinal13 = 750;
    f.MesParcelaFinal13 = 12;
    f.RacaCor = 2;
    f.DefFisica = 0;
    f.Alvara = 2;
    f.Sexo = 1;
    f.PrimAfast = 10;
    f.InicPrimAfast = pl::EncodeDate(2019, 6, 10);
    f.FimPrimAfast = pl::EncodeDate(2019, 6, 25);
    f.DiasAfast = 15;
    f.CodigoMunicTrab = 4205407;
    // Minutes around the rounding boundary: 2640 is exactly 44 hours, 2670 is 44.5 and still gives
    // 44, and 2671 gives 45.
    f.HorasTrab[0] = 2640;
    f.HorasTrab[1] = 2670;
    f.HorasTrab[2] = 2671;
    f.Sindicalizado = 2;
    f.TrabalhoParcial = "2";
    f.TeleTrabalho = "0";
    f.TrabalhoIntermitente = "1";
    f.VinculoAprendizGravida = "0";
    // These two reach the Normal record only when MontarRegistro2 is called with its flag true;
    // otherwise their columns hold blanks and zeros.
    f.MatriculaeSocial = "M-7";
    f.CategeSocial = 101;
    return f;
  }

  std::filesystem::path pasta_;
  // Created anew for each test, so a context set with SetContexto in one test does not reach the
  // next.
  std::unique_ptr<staffdesk::TnArquivoDeclaracao> arquivo_;
};

// Checks the type 0 record in full for the Normal variant, then only the columns that a
// rectification or the Genérico variant changes.
TEST_F(DeclRaisRegistros, Cabecalho) {
  const auto c = Cabecalho();
  const TCampos comum = {
      {1, 6, "000001"},           {7, 20, "11111111000191"}, {21, 22, "00"},
      {23, 23, "0"},              {24, 24, "1"},             {25, 38, "33333333000191"},
      {39, 39, "1"},              {40, 79, P("ESCRITORIO CONTABIL SAO JOSE", 40)},
      {80, 119, P("AVENIDA BEIRA MAR", 40)},                 {120, 125, "000500"},
      {126, 146, P("SALA 3", 21)}, {147, 165, P("CENTRO", 19)}, {166, 173, "88010000"},
      {174, 180, "4205407"},      {181, 210, P("FLORIANOPOLIS", 30)}, {211, 212, "SC"},
      {213, 214, "48"},           {215, 223, "999887766"},   {224, 224, "2"},
      {225, 232, "00000000"},     {233, 240, "15012020"},    {241, 285, P("joao@escritorio.com.br", 45)},
      {286, 337, P("JOAO DA SILVA", 52)}, {338, 361, B(24)}, {362, 372, "12345678909"},
      {373, 384, "000000000000"}, {385, 392, "29021980"},    {393, 584, B(192)}};
  // The variant stands both as an argument of Linha and inside the lambda, once for the layout and
  // once for the contents.
  Conferir(Linha(0, TnRaisTipoArquivo::Normal, [&](auto& l) { staffdesk::MontarRegistro0(l, c, TnRaisTipoArquivo::Normal); }),
           584, comum);
  // rectified on 10 February 2020, CREA 12345
  auto r = c;
  // Works on a copy, because c is needed unrectified again in the Genérico loop.
  r.Retificacao = true;
  r.DataRetificacao = pl::EncodeDate(2020, 2, 10);
  r.CREA = 12345;
  const std::string n = Linha(0, TnRaisTipoArquivo::Normal,
                              [&](auto& l) { staffdesk::MontarRegistro0(l, r, TnRaisTipoArquivo::Normal); });
  // From here on substr counts from zero, so column 224 of the table above is offset 223, and the
  // CREA at 373 is offset 372.
  EXPECT_EQ(n.substr(223, 1), "1");
  EXPECT_EQ(n.substr(224, 8), "10022020");
  EXPECT_EQ(n.substr(372, 12), "000000012345");
  // Genérico: "X" at 24, the rectification "X" or a blank, G14 and 0428
  for (bool retif : {false, true}) {
    auto g = retif ? r : c;
    const std::string x = Linha(0, TnRaisTipoArquivo::Generico,
                                [&](auto& l) { staffdesk::MontarRegistro0(l, g, TnRaisTipoArquivo::Generico); });
    // The length is asserted first, since the offsets below reach up to 392 and substr throws
    // beyond the end of a shorter line.
    ASSERT_EQ(x.size(), 428u);
    EXPECT_EQ(x.substr(23, 1), "X");
    // The same column 224 that holds "1" or "2" in the Normal variant.
    EXPECT_EQ(x.substr(223, 1), retif ? "X" : " ");
    EXPECT_EQ(x.substr(337, 3), "G14");
    EXPECT_EQ(x.substr(340, 17), B(17));
    EXPECT_EQ(x.substr(357, 4), "0428");
    // Without a length, substr runs to the end: offset 392 of 428 leaves exactly 36 blanks.
    EXPECT_EQ(x.substr(392), B(36));
  }
}

// Compares the type 1 record column by column in both variants. The second half changes the same
// establishment, so the Genérico check also covers a closed one without a street number.
TEST_F(DeclRaisRegistros, EstabelecimentoNormalEGenerico) {
  auto e = Estab();
  // Values that the record takes from outside the establishment row, such as its position in the
  // file and the two PAT counts. Sequencia 2 is expected as 000002, PatAte5 as 000003 and
  // PatAcima5 as 000001.
  staffdesk::TRaisRegrasEstab x;
  x.Sequencia = 2;
  x.SemEmpregados = 0;
  x.Ano = 2019;
  x.PatAte5 = 3;
  x.PatAcima5 = 1;
  x.Atividade = 1;
  // The establishment is still active here: EncerAtiv 2 gives "2" in column 335, followed by a
  // closing date of eight zeros.
  Conferir(Linha(1, TnRaisTipoArquivo::Normal,
                 [&](auto& l) { staffdesk::MontarRegistro1(l, e, x, TnRaisTipoArquivo::Normal); }),
           584,
           {{1, 6, "000002"},          {7, 20, "11111111000191"}, {21, 22, "00"},     {23, 23, "1"},
            {24, 75, P("PADARIA SAO JOAO", 52)}, {76, 115, P("RUA DAS FLORES", 40)}, {116, 121, "000100"},
            {122, 142, P("SALA 2", 21)}, {143, 161, P("CENTRO", 19)}, {162, 169, "88010100"},
            {170, 176, "4205407"},     {177, 206, P("FLORIANOPOLIS", 30)}, {207, 208, "SC"}, {209, 210, "48"},
            {211, 219, "032221111"},   {220, 264, P("rh@padaria.com.br", 45)}, {265, 271, "4721102"},
            {272, 275, "2062"},        {276, 279, "0002"},         {280, 281, "05"},  {282, 282, "1"},
            {283, 283, "0"},           {284, 285, "00"},           {286, 297, "000000000000"},
            {298, 301, "2019"},        {302, 302, "3"},            {303, 303, "2"},   {304, 304, "1"},
            {305, 310, "000003"},      {311, 316, "000001"},       {317, 319, "060"}, {320, 322, "000"},
            {323, 325, "040"},         {326, 328, "000"},          {329, 331, "000"}, {332, 334, "000"},
            {335, 335, "2"},           {336, 343, "00000000"},     {344, 357, "11111111000111"},
            {358, 366, "000001234"},   {367, 380, "00000000000000"}, {381, 389, "000000000"},
            {390, 403, "00000000000000"}, {404, 412, "000000000"}, {413, 426, "00000000000000"},
            {427, 435, "000000000"},   {436, 436, "1"},            {437, 437, "1"},
            {438, 451, "12345678000195"}, {452, 452, "2"},         {453, 454, "05"},  {455, 584, B(130)}});
  // Genérico, without number and complement, closed on 30 June 2019
  e.r.NumeroEnder = 0;
  // With the number at zero and the complement empty, the number is expected as 000000 and the
  // complement field as S/N padded to 21 columns.
  e.r.ComplEnder = "";
  e.r.EncerAtiv = 1;
  // Read in the Genérico record as 30062019 in columns 241 to 248, right after the closing
  // indicator "1".
  e.r.DataEncer = pl::EncodeDate(2019, 6, 30);
  x.SemEmpregados = 1;
  Conferir(Linha(1, TnRaisTipoArquivo::Generico,
                 [&](auto& l) { staffdesk::MontarRegistro1(l, e, x, TnRaisTipoArquivo::Generico); }),
           428,
           {{1, 6, "000002"},           {7, 20, "11111111000191"}, {21, 22, "00"},  {23, 23, "1"},
            {24, 75, P("PADARIA SAO JOAO", 52)}, {76, 115, P("RUA DAS FLORES", 40)}, {116, 121, "000000"},
            {122, 142, P("S/N", 21)},   {143, 161, P("CENTRO", 19)}, {162, 169, "88010100"},
            {170, 176, "4205407"},      {177, 206, P("FLORIANOPOLIS", 30)}, {207, 208, "SC"}, {209, 210, "48"},
            {211, 219, "032221111"},    {220, 220, "1"},           {221, 221, "1"},   {222, 223, "00"},
            {224, 235, "000000000000"}, {236, 239, "2019"},        {240, 240, "1"},   {241, 248, "30062019"},
            {249, 252, "2062"},         {253, 428, B(176)}});
}

// Compares the type 2 record of one employee in both variants. The Genérico layout is narrower
// overall but has wider amounts, twelve columns instead of nine, so the two tables share few
// positions after the birth date.
TEST_F(DeclRaisRegistros, EmpregadoNormalEGenerico) {
  const auto e = Estab();
  const TReg2 f = Empregado();
  const std::string n = Linha(2, TnRaisTipoArquivo::Normal, [&](auto& l) {
    // The 3 is the sequence number, expected as 000003. With the flag false, columns 544 to 573
    // stay blank and 574 to 576 hold zeros, although f carries a registration and a category.
    staffdesk::MontarRegistro2(l, 3, e, f, false, TnRaisTipoArquivo::Normal);
  });
  // Empty numeric fields of nine, eight and fourteen columns, which are filled with zeros and not
  // with blanks.
  const std::string z9 = "000000000", z8 = "00000000", z14 = "00000000000000";
  // Full dates appear as day, month and year, while leave dates have only day and month: 10 June
  // becomes 1006. A salary of 1500.00 is 150000 cents, written 000150000.
  Conferir(n, 584,
           {{1, 6, "000003"},        {7, 20, "11111111000191"}, {21, 22, "00"},     {23, 23, "2"},
            {24, 34, "12345678901"}, {35, 86, P("ANA MARIA DAVILA", 52)}, {87, 94, "17051990"},
            {95, 96, "10"},          {97, 100, "0000"},         {101, 102, "07"},   {103, 113, "00000000000"},
            {114, 126, "1234567000123"}, {127, 134, "01032019"}, {135, 136, "02"},  {137, 145, "000150000"},
            {146, 146, "1"},         {147, 148, "44"},          {149, 154, "411010"}, {155, 156, "10"},
            {157, 158, "00"},        {159, 162, "0000"},        {163, 171, "000150000"}, {172, 180, z9},
            {181, 189, z9},          {190, 198, z9},            {199, 207, z9},     {208, 216, z9},
            {217, 225, z9},          {226, 234, z9},            {235, 243, z9},     {244, 252, z9},
            {253, 261, z9},          {262, 270, "000123456"},   {271, 279, "000075000"}, {280, 281, "11"},
            {282, 290, "000075000"}, {291, 292, "12"},          {293, 293, "2"},    {294, 294, "2"},
            {295, 295, "0"},         {296, 296, "2"},           {297, 305, z9},     {306, 306, "1"},
            {307, 308, "10"},        {309, 312, "1006"},        {313, 316, "2506"}, {317, 318, "00"},
            {319, 322, "0000"},      {323, 326, "0000"},        {327, 328, "00"},   {329, 332, "0000"},
            {333, 336, "0000"},      {337, 339, "015"},         {340, 347, z8},     {348, 355, z8},
            {356, 357, "00"},        {358, 365, z8},            {366, 367, "00"},   {368, 375, z8},
            {376, 377, "00"},        {378, 385, z8},            {386, 399, z14},    {400, 407, z8},
            {408, 421, z14},         {422, 429, z8},            {430, 443, z14},    {444, 451, z8},
            {452, 465, z14},         {466, 473, z8},            {474, 487, z14},    {488, 495, z8},
            {496, 502, "4205407"},   {503, 505, "044"},         {506, 508, "044"},  {509, 511, "045"},
            {512, 514, "000"},       {515, 517, "000"},         {518, 520, "000"},  {521, 523, "000"},
            {524, 526, "000"},       {527, 529, "000"},         {530, 532, "000"},  {533, 535, "000"},
            {536, 538, "000"},       {539, 539, "2"},           {540, 540, "2"},    {541, 541, "1"},
            {542, 542, "2"},         {543, 543, "1"},           {544, 573, B(30)},  {574, 576, "000"},
            {577, 584, B(8)}});
  // with the eSocial registration and category
  const std::string m = Linha(2, TnRaisTipoArquivo::Normal, [&](auto& l) {
    staffdesk::MontarRegistro2(l, 3, e, f, true, TnRaisTipoArquivo::Normal);
  });
  // Offset 543 with length 33 covers columns 544 to 576, the thirty of the registration and the
  // three of the category, in one comparison.
  EXPECT_EQ(m.substr(543, 33), P("M-7", 30) + "101");
  const std::string z12 = "000000000000";
  // The flag is true here as well, yet the table has no columns for the registration or the
  // category.
  Conferir(Linha(2, TnRaisTipoArquivo::Generico,
                 [&](auto& l) { staffdesk::MontarRegistro2(l, 3, e, f, true, TnRaisTipoArquivo::Generico); }),
           428,
           {{1, 6, "000003"},        {7, 20, "11111111000191"}, {21, 22, "00"},     {23, 23, "2"},
            {24, 34, "12345678901"}, {35, 86, P("ANA MARIA DAVILA", 52)}, {87, 94, "17051990"},
            {95, 105, "00000000000"}, {106, 106, " "},          {107, 119, "1234567000123"},
            {120, 127, "01032019"},  {128, 129, "02"},          {130, 141, "000000150000"}, {142, 142, "1"},
            {143, 144, "44"},        {145, 150, "411010"},      {151, 152, "10"},   {153, 154, "00"},
            {155, 158, "0000"},      {159, 170, "000000150000"}, {171, 182, z12},   {183, 194, z12},
            {195, 206, z12},         {207, 218, z12},           {219, 230, z12},    {231, 242, z12},
            {243, 254, z12},         {255, 266, z12},           {267, 278, z12},    {279, 290, z12},
            {291, 302, "000000123456"}, {303, 314, "000000075000"}, {315, 316, "11"},
            {317, 328, "000000075000"}, {329, 330, "12"},       {331, 342, z12},    {343, 343, "2"},
            {344, 344, "0"},         {345, 346, "10"},          {347, 350, "1006"}, {351, 354, "2506"},
            {355, 356, "00"},        {357, 360, "0000"},        {361, 364, "0000"}, {365, 366, "00"},
            {367, 370, "0000"},      {371, 374, "0000"},        {375, 377, "015"},  {378, 385, z8},
            {386, 393, z8},          {394, 395, "00"},          {396, 403, z8},     {404, 405, "00"},
            {406, 413, z8},          {414, 415, "00"},          {416, 423, z8},     {424, 424, "2"},
            {425, 425, "2"},         {426, 426, "2"},           {427, 427, "1"},    {428, 428, "1"}});
}

// Covers the small conversion rules one value at a time, then the trailer of a run that wrote
// nothing.
TEST_F(DeclRaisRegistros, RegrasDoEmpregadoETrailer) {
  // part-time 0, 1, 2 in both variants
  const auto e = Estab();
  // Each row gives the stored value, then the text expected in Normal and in Genérico. Only a
  // stored "2" separates them: Normal writes "1" for it, Genérico "2".
  for (const auto& [valor, normal, generico] :
       std::vector<std::tuple<std::string, std::string, std::string>>{{"0", "2", "2"}, {"1", "1", "1"}, {"2", "1", "2"}}) {
    TReg2 f = Empregado();
    f.TrabalhoParcial = valor;
    const std::string n = Linha(2, TnRaisTipoArquivo::Normal, [&](auto& l) {
      staffdesk::MontarRegistro2(l, 3, e, f, false, TnRaisTipoArquivo::Normal);
    });
    const std::string g = Linha(2, TnRaisTipoArquivo::Generico, [&](auto& l) {
      staffdesk::MontarRegistro2(l, 3, e, f, false, TnRaisTipoArquivo::Generico);
    });
    // Offsets 540 and 424 are column 541 of the Normal layout and column 425 of the Genérico one.
    EXPECT_EQ(n.substr(540, 1), normal) << valor;
    EXPECT_EQ(g.substr(424, 1), generico) << valor;
  }
  // The conversion depends on the text and not just on its number: "3" gives 2 while "03" gives 3.
  // The single digits 1 to 3 come out one lower, and "5" is kept.
  for (const auto& [t, esperado] : std::vector<std::pair<std::string, int>>{
           {"1", 0}, {"2", 1}, {"3", 2}, {"03", 3}, {"5", 5}})
    EXPECT_EQ(staffdesk::TipoControlePonto(t, "x"), esperado) << t;
  // A text that is not a number is refused with an exception instead of being turned into a
  // default.
  EXPECT_THROW(staffdesk::TipoControlePonto("A", "x"), std::exception);
  // closing date: base year 2019 generated in 2020 -> 2019; 2020 in 2020 -> 2019; none -> 2020
  const pl::TDateTime fim = pl::EncodeDate(2019, 6, 30);
  EXPECT_EQ(staffdesk::AnoDoEstabelecimento(2019, fim, 2020), 2019);
  EXPECT_EQ(staffdesk::AnoDoEstabelecimento(2020, fim, 2020), 2019);
  // A zero date means that the establishment has not closed, so the base year itself is returned.
  EXPECT_EQ(staffdesk::AnoDoEstabelecimento(2020, 0, 2020), 2020);
  for (const auto& [min, horas] : std::vector<std::pair<int, int>>{{2640, 44}, {2670, 44}, {2671, 45}, {0, 0}})
    EXPECT_EQ(staffdesk::HorasTrabalhadas(min), horas) << min;
  // trailer of an empty run: inscription 0, prefix "01"
  for (auto v : {TnRaisTipoArquivo::Normal, TnRaisTipoArquivo::Generico}) {
    // The filler depends on the record length: 584 - 35 leaves 549 blanks in Normal, 428 - 35
    // leaves 393 in Genérico.
    const std::size_t tam = v == TnRaisTipoArquivo::Normal ? 584u : 428u;
    Conferir(Linha(9, v, [&](auto& l) { staffdesk::MontarRegistro9(l, 2, 0, "01", 0, 0, v); }), tam,
             {{1, 6, "000002"}, {7, 20, "00000000000000"}, {21, 22, "01"}, {23, 23, "9"}, {24, 29, "000000"},
              {30, 35, "000000"}, {36, static_cast<int>(tam), B(static_cast<int>(tam) - 35)}});
  }
}

// Three checks on data rather than positions: the counting of employees by wage bracket, the
// separation of equal admission dates, and the refusal of values that a field cannot hold.
TEST_F(DeclRaisRegistros, PatDistincaoDeAdmissoesEValoresQueNaoCabem) {
  // PAT: exactly 5 minimum wages up to 5; a daily 100 on 500 is 6; an hourly 10 x 44 on 1000 is 2.2
  auto e = Estab();
  // Appends a row to the establishment and fills only the fields set here; AddReg2 returns the
  // index by which GetReg2 finds the row.
  auto add = [&](double sal, int tipo, int horas, double minimo) {
    TReg2& f = e.r.GetReg2(e.r.AddReg2());
    f.SalarioContr = sal;
    f.TipoSalarioContr = static_cast<std::uint8_t>(tipo);
    f.HorasSem = static_cast<std::uint8_t>(horas);
    f.SalarioMinimo = minimo;
  };
  add(5000, 1, 44, 1000);
  // Type 4 is paid by the day: 100 x 30 is 3000, and 3000 / 500 gives 6, above the limit.
  add(100, 4, 44, 500);
  // Type 5 is paid by the hour: the 2.2 above corresponds to 10 x 44 x 5 = 2200 over 1000.
  add(10, 5, 44, 1000);
  // Without a minimum wage there is no ratio, and the row is counted in neither bracket: the four
  // rows give 2 + 1.
  add(10, 5, 44, 0);
  int ate5 = 0, acima5 = 0;
  staffdesk::ContarPAT(e, ate5, acima5);
  EXPECT_EQ(ate5, 2);
  EXPECT_EQ(acima5, 1);
  // An establishment outside the programme must yield zero for both. The counters still hold 2 and
  // 1 from the first call, so this also shows that ContarPAT resets them.
  e.r.ParticPAT = 0;
  staffdesk::ContarPAT(e, ate5, acima5);
  EXPECT_EQ(ate5 + acima5, 0);

  // three rows of one PIS on 1 March and a fourth on 2 March: 1, 2, 3, 4 March
  TReg1 r;
  for (int dia : {1, 1, 1, 2}) {
    TReg2& f = r.GetReg2(r.AddReg2());
    f.PisPasep = 1;
    f.DataAdmTransf = pl::EncodeDate(2019, 3, dia);
  }
  // A date already taken by the same PIS moves forward to the next free day. The second and third
  // rows go to 2 and 3 March, which pushes the fourth, originally on 2 March, to the 4th.
  staffdesk::DistinguirAdmissoes(r);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(r.GetReg2(i).DataAdmTransf, pl::EncodeDate(2019, 3, 1 + i)) << i;

  // a number wider than its field, a negative amount: refused, naming the file and the field
  TReg2 f = Empregado();
  f.Remun[0] = -1;
  // Set before the record is built, because the error message is expected to repeat this text.
  arquivo_->SetContexto("estabelecimento 11111111000191/00, contrato 7");
  // Caught by hand instead of with EXPECT_THROW, since the message itself is examined.
  try {
    Linha(2, TnRaisTipoArquivo::Normal,
          [&](auto& l) { staffdesk::MontarRegistro2(l, 3, e, f, false, TnRaisTipoArquivo::Normal); });
    ADD_FAILURE() << "aceitou um valor negativo";
  } catch (const std::exception& x) {
    const std::string m = x.what();
    EXPECT_NE(m.find("RAIS2019.TXT"), std::string::npos) << m;
    EXPECT_NE(m.find("Remuneração Janeiro"), std::string::npos) << m;
    EXPECT_NE(m.find("contrato 7"), std::string::npos) << m;
  }
  // Starts again from a valid contract; the negative pay left in f would throw by itself and the
  // salary width would go untested.
  f = Empregado();
  f.SalarioContr = 10000000;  // 1 000 000 000 cents: 10 digits in 9
  EXPECT_THROW(Linha(2, TnRaisTipoArquivo::Normal,
                     [&](auto& l) { staffdesk::MontarRegistro2(l, 3, e, f, false, TnRaisTipoArquivo::Normal); }),
               std::exception);
  // the Genérico field has 12 digits
  EXPECT_NO_THROW(Linha(2, TnRaisTipoArquivo::Generico,
                        [&](auto& l) { staffdesk::MontarRegistro2(l, 3, e, f, false, TnRaisTipoArquivo::Generico); }));
}

// The phasing groups of the stored codes, and the codes of groups 1 to 3 as an SQL list.
TEST(DeclRaisFaseamento, GruposDosCodigos) {
  using E = pl::TneSocialFaseamentoEnum;
  // The list comes in parentheses, ready for an IN clause. Compared with the next line, codes 3, 8
  // and 9 are those that group 3 adds.
  EXPECT_EQ(E::ListaSQL({1, 2, 3}), "(1, 2, 3, 5, 8, 9)");
  EXPECT_EQ(E::ListaSQL({1, 2}), "(1, 2, 5)");
  // Code 7 belongs to group 4, which is why it is absent from both lists above.
  EXPECT_EQ(E::Grupo(E::ValueToEnum(7)), 4);
  EXPECT_EQ(E::Grupo(pl::TneSocialFaseamento::nfNenhum), 0);
}

}  // namespace
