// Mercantil do Brasil, HSBC, Sudameris, Besc 240 and Unibanco 320-position
// salary credit files, against golden files written from the layout tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LeiautesCredito6Campos.h"
#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/banklayouts/nmoxOExportBesc240.h"
#include "wagebase/banklayouts/nmoxOExportHSBC.h"
#include "wagebase/banklayouts/nmoxOExportMercantil240.h"
#include "wagebase/banklayouts/nmoxOExportSudameris.h"
#include "wagebase/banklayouts/nmoxOExportUnibanco.h"
#include "LeiautesLinhas.h"

namespace {

namespace fs = std::filesystem;

// Builds only the company side of a remittance. No payee is added and ValorTotal is left alone, so
// the result also serves as the empty case; TotalLinhas starts at 2 and Favorecido recalculates
// it.
std::unique_ptr<TArqSal> Dados(int banco, const std::string& contrato) {
  auto d = std::make_unique<TArqSal>();
  d->CodigoBanco = banco;
  d->NumeroContrato = contrato;
  d->NomeEmpresa = "EMPRESA DEMONSTRACAO LTDA";
  d->AgenciaEmpresa = 1234;
  d->DigitoAgencia = "5";
  d->CodigoConta = "98765";
  d->DigitoConta = "0";
  d->DataGerac = pl::EncodeDate(2026, 3, 4);
  d->NumeroSeqArq = 7;
  d->TipoInscr = 2;
  d->InscrFederal = "12345678000195";
  d->Logradouro = "RUA DAS FLORES";
  d->NumEnderEstab = "100";
  d->ComplEnderEstab = "SALA 2";
  d->NomeMunic = "SAO LEOPOLDO";
  d->CepEnderEstab = "93010000";
  d->SiglaEstado = "RS";
  d->TotalLinhas = 2;
  return d;
}

// The key drives two fields: "F000123" gives Tipo "F" and Codigo 123. The part after the first
// letter must therefore be digits that fit an int, or std::stoi throws. A banco of 0 means the
// company's own bank. Callers change the returned record to make their special case, and finish
// with it before they add the next payee.
TRegE& Favorecido(TArqSal& d, const std::string& chave, int tipoConta, double valor, int banco = 0) {
  TRegE& r = d.GetRegE(d.AddRegE());
  r.ChaveFavorecido = chave;
  r.Tipo = chave.substr(0, 1);
  r.Codigo = std::stoi(chave.substr(1));
  r.CodigoBanco = banco ? banco : d.CodigoBanco;
  r.NumeroAgencia = 1234;
  r.NumeroConta = "11111";
  r.TipoConta = tipoConta;
  r.Nome = "FAVORECIDO " + chave;
  r.CpfFunc = 12345678909;
  r.DataPgto = pl::EncodeDate(2026, 3, 5);
  r.ValorEvento = valor;
  r.CEP = "90020000";
  r.SiglaEstado = "RS";
  r.CodigoEmpresa = 12;
  // Totals are kept in step here, so tests must add payees through this function. The line count
  // is recomputed (three payees give 5), while ValorTotal adds the raw amounts, third decimal
  // included. A field changed later through the returned reference does not update either total.
  d.TotalLinhas = d.TotalRegE() + 2;
  d.ValorTotal += valor;
  return r;
}

// Two employees in a checking-account batch (an accented name, amounts with
// a third decimal) and a beneficiary of another bank, account type 2.
std::unique_ptr<TArqSal> DadosGolden(int banco, const std::string& contrato) {
  auto d = Dados(banco, contrato);
  // 1000.125 and 2000.125 are exact in binary, so the half cent is real and not a floating-point
  // artefact. Written one by one they give 100012 and 200012 cents, 300024 together, while the sum
  // of the amounts is 3000.25. The golden tests rely on that difference of one cent.
  TRegE& a = Favorecido(*d, "F000123", 1, 1000.125);
  // The accented letter takes two bytes in UTF-8 but one in code page 1252. Without the
  // conversion, every field after the name would move by one position.
  a.Nome = "JOSÉ DA SILVA";
  a.DigitoAgencia = "7";
  a.DigitoConta = "2";
  a.Logradouro = "RUA";
  a.Endereco = "DAS PALMEIRAS";
  a.NumeroEnder = "25";
  a.ComplEnder = "APTO 3";
  a.Bairro = "CENTRO";
  a.NomeMunic = "PORTO ALEGRE";
  TRegE& b = Favorecido(*d, "F000456", 1, 2000.125);
  b.Nome = "MARIA OLIVEIRA";
  b.NumeroConta = "22222";
  b.CpfFunc = 98765432100;
  b.Logradouro = "AV";
  b.Endereco = "BRASIL";
  b.NumeroEnder = "S/N";
  b.NomeMunic = "CANOAS";
  b.CEP = "92000000";
  // A different bank and a different account type from the two payees above, which makes the
  // exporters that work in batches open a second batch for this one.
  TRegE& c = Favorecido(*d, "P000123", 2, 500.00, 1);
  c.DigitoConta = "9";
  c.Nome = "ANA SOUZA";
  c.NumeroAgencia = 4321;
  c.NumeroConta = "333333";
  c.CpfFunc = 11122233344;
  c.Logradouro = "RUA";
  c.Endereco = "XV DE NOVEMBRO";
  c.NumeroEnder = "1234";
  c.Bairro = "CENTRO";
  c.NomeMunic = "CURITIBA";
  c.CEP = "80020000";
  c.SiglaEstado = "PR";
  return d;
}

using leiautes_teste::Campo;
using leiautes_teste::Linhas;

// Record type of every line (position 8).
std::string Estrutura(const std::vector<std::string>& linhas) {
  // Gives a compact picture of the file: 0 is the file header, 1 a batch header, 3 a detail, 5 a
  // batch trailer and 9 the file trailer. Position 8 is index 7, so each line must have at least
  // eight characters.
  std::string s;
  for (const std::string& l : linhas) s += l[7];
  return s;
}

// Checks the same bytes twice: as a whole against the fixture, then field by field, so that a
// mismatch is also reported by line and position. The tamanho argument is the record length
// without its line break. An ASSERT failing in here leaves only this helper; the calling test goes
// on.
void ConferirGolden(const std::string& bytes, const char* golden, const CampoEsperado* campos,
                    std::size_t total, std::size_t tamanho = 240) {
  EXPECT_EQ(bytes, pl::LerArquivo(std::string(FOLHA_FIXTURES) + "/leiautes/" + golden));
  ASSERT_EQ(bytes.size() % (tamanho + 2), 0u);
  // Starts at the first line break and advances one record plus two bytes: 240, 482, 724 and so
  // on. The last record must end in CR LF too, as the size check above requires.
  for (std::size_t i = tamanho; i < bytes.size(); i += tamanho + 2)
    EXPECT_EQ(bytes.substr(i, 2), "\r\n") << i;
  const std::vector<std::string> linhas = Linhas(bytes);
  for (std::size_t k = 0; k < total; ++k) {
    const CampoEsperado& c = campos[k];
    // Linha is a zero-based index, while De and Ate are positions counted from 1. The bound is
    // asserted before indexing, and the cast turns a negative index into a huge one that fails as
    // well.
    ASSERT_LT(static_cast<std::size_t>(c.Linha), linhas.size());
    EXPECT_EQ(Campo(linhas[static_cast<std::size_t>(c.Linha)], c.De, c.Ate), pl::Utf8ToCp1252(c.Texto))
        << "linha " << c.Linha << ", posições " << c.De << " a " << c.Ate;
  }
}

// Gives each test its own folder, a fixed clock and test mode. The exporters are members, not
// locals of the helpers, because tests read the notice manager after the helper has returned and
// it belongs to the exporter.
class LeiautesCredito6 : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so the template must be a writable array and not
    // a pointer to a literal.
    char modelo[] = "/tmp/credito6.XXXXXX";
    pasta_ = ::mkdtemp(modelo);
    pl::SetModoTeste(true);
    // Anything taken from the clock is then the same on every run, which a comparison byte by byte
    // needs.
    pl::SetDataHoraFixa(pl::EncodeDateTime(2026, 3, 4, 10, 20, 30));
  }
  void TearDown() override {
    // The clock and the modes are global to the process and would leak into the next test. Tests
    // that call SetEhCalcAutoFolha do not reset it themselves; they leave that to this teardown.
    pl::SetDataHoraFixa(0);
    pl::RestaurarModosPadrao();
    fs::remove_all(pasta_);
  }
  // Runs an exporter of the given class on the data, in the test folder.
  template <class T>
  std::string Gerar(std::unique_ptr<T>& exp, TArqSal& d, pl::TnAviso** aviso = nullptr) {
    // T is deduced from the member passed in. A second call within one test destroys the previous
    // exporter, and any notice pointer obtained from it is then dangling.
    exp = std::make_unique<T>();
    exp->PastaArq = pasta_;
    exp->CodigoEmpresa = 12;
    exp->CodigoEstab = 1;
    // Taken before the file is written, so the pointer is already set when GravarArquivo throws.
    // The refusal tests depend on this to check that no notice was left.
    if (aviso) *aviso = &exp->GetGerenteAviso();
    return exp->GravarArquivo(d);
  }
  std::string Mercantil(TArqSal& d, pl::TnAviso** aviso = nullptr) { return Gerar(mercantil_, d, aviso); }
  std::string Sudameris(TArqSal& d, pl::TnAviso** aviso = nullptr) { return Gerar(sudameris_, d, aviso); }
  std::string HSBC(TArqSal& d, pl::TnAviso** aviso = nullptr) { return Gerar(hsbc_, d, aviso); }
  std::string Besc(TArqSal& d, pl::TnAviso** aviso = nullptr) { return Gerar(besc_, d, aviso); }
  // Repeats the steps of Gerar because TipoOperacao has to be set between creating the exporter
  // and writing the file, and Gerar does both by itself.
  std::string Unibanco(TArqSal& d, int tipoOperacao, pl::TnAviso** aviso = nullptr) {
    unibanco_ = std::make_unique<TmoxOExportUnibanco>();
    unibanco_->TipoOperacao = tipoOperacao;
    unibanco_->PastaArq = pasta_;
    unibanco_->CodigoEmpresa = 12;
    unibanco_->CodigoEstab = 1;
    if (aviso) *aviso = &unibanco_->GetGerenteAviso();
    return unibanco_->GravarArquivo(d);
  }
  int ArquivosNaPasta() const {
    return static_cast<int>(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()));
  }
  // Runs `gerar` on data whose second payee carries a value too wide; the
  // refusal names the layout and the field, and an earlier file is kept.
  template <class F>
  void ConferirRecusa(F gerar, const std::string& arquivo, const std::string& leiaute,
                      const std::string& trecho) {
    SCOPED_TRACE(trecho);
    // The name must be exactly the one the exporter would choose. With another name, the check
    // that the earlier content survives would prove nothing.
    const std::string anterior = pasta_ + "/" + arquivo;
    pl::GravarConteudoEmArquivo(anterior, "remessa anterior");
    try {
      gerar();
      // Reached only when the exporter accepts the data. An exception of another type is not
      // caught here and fails the test by itself.
      ADD_FAILURE() << "aceito";
    } catch (const pl::Exception& e) {
      const std::string msg = e.what();
      EXPECT_NE(msg.find(trecho), std::string::npos) << msg;
      // With a start position of 0, rfind can match only at the beginning, so the message has to
      // open with the layout name and not merely contain it.
      EXPECT_EQ(msg.rfind("Leiaute " + leiaute, 0), 0u) << msg;
    }
    EXPECT_EQ(pl::LerArquivo(anterior), "remessa anterior");
    // A count of 1 means that only the earlier file is there; a partial or temporary file left by
    // the refused run would raise it.
    EXPECT_EQ(ArquivosNaPasta(), 1);
  }

  std::string pasta_;
  std::unique_ptr<TmoxOExportMercantil240_U> mercantil_;
  std::unique_ptr<TmoxOExportSudameris> sudameris_;
  std::unique_ptr<TmoxOExportHSBC> hsbc_;
  std::unique_ptr<TmoxOExportBesc240> besc_;
  std::unique_ptr<TmoxOExportUnibanco> unibanco_;
};

// ---------------------------------------------------------------- Mercantil

TEST_F(LeiautesCredito6, MercantilArquivoIgualAoGoldenByteAByteECampoACampo) {
  auto d = DadosGolden(389, "12345678");
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Mercantil(*d, &aviso);
  EXPECT_EQ(nome, pasta_ + "/Mercantil0012.0001");
  const std::string bytes = pl::LerArquivo(nome);
  ConferirGolden(bytes, "Mercantil240.golden", kCamposMercantil, std::size(kCamposMercantil));
  const std::vector<std::string> l = Linhas(bytes);
  ASSERT_EQ(l.size(), 9u);
  // One detail per payee: file header, a batch of two (1335), a batch of one (135) and the file
  // trailer, nine lines in all.
  EXPECT_EQ(Estrutura(l), "013351359");
  // The sum of the cents written (100012 + 200012), not of the amounts (300025).
  EXPECT_EQ(Campo(l[4], 24, 41), "000000000000300024");
  // The batch of one payee counts 3 records, its header and trailer included, followed by 500.00
  // as 50000 cents in 18 digits.
  EXPECT_EQ(Campo(l[7], 18, 41), "000003000000000000050000");
  EXPECT_NE(aviso->ParaTexto().find("Arquivo gerado com sucesso"), std::string::npos);
}

TEST_F(LeiautesCredito6, MercantilLotesTodosSalarioSemSegmentoB) {
  auto d = Dados(389, "1");
  // Batches follow runs of equal account type in the order given, so 1, 2, 2, 2, 1 makes three
  // batches; the last payee does not join the first. The key is built before the payee is added,
  // hence the + 1.
  for (int tipo : {1, 2, 2, 2, 1}) Favorecido(*d, "F00000" + std::to_string(d->TotalRegE() + 1), tipo, 10);
  const std::vector<std::string> l = Linhas(pl::LerArquivo(Mercantil(*d)));
  ASSERT_EQ(Estrutura(l),
            "013513335135"
            "9");
  for (std::size_t k : {1u, 4u, 9u}) EXPECT_EQ(Campo(l[k], 8, 16), "1C3001030") << k;
  // Records of each batch numbered from 1; trailer counts records + 2.
  EXPECT_EQ(Campo(l[5], 9, 13) + Campo(l[6], 9, 13) + Campo(l[7], 9, 13), "000010000200003");
  EXPECT_EQ(Campo(l[8], 4, 7) + Campo(l[8], 18, 23), "0002000005");
  EXPECT_EQ(Campo(l[10], 9, 13), "00001");
  // The file trailer counts every line of the file.
  EXPECT_EQ(Campo(l.back(), 18, 29),
            "000003"
            "000013");
  EXPECT_EQ(l.size(), 13u);
}

TEST_F(LeiautesCredito6, MercantilSemFavorecidoNaoGravaArquivoNemMensagem) {
  // No payee: no remittance, so no file and no notice, in either run.
  for (bool automatico : {false, true}) {
    pl::SetEhCalcAutoFolha(automatico);
    auto d = Dados(389, "1");
    pl::TnAviso* aviso = nullptr;
    // The empty name is how the caller learns that nothing was written.
    EXPECT_EQ(Mercantil(*d, &aviso), "");
    EXPECT_TRUE(std::filesystem::is_empty(pasta_));
    EXPECT_TRUE(aviso->IsEmpty()) << aviso->ParaTexto();
  }
}

TEST_F(LeiautesCredito6, MercantilValorQueNaoCabeERecusadoSemDeixarArquivo) {
  // Each case breaks one field and leaves the other valid. The account has 13 characters for 12
  // positions; 1e13 is 10^15 cents, 16 digits for the 15 positions from 120 to 134.
  struct Caso {
    const char* conta;
    double valor;
    const char* trecho;
  } casos[] = {
      {"1234567890123", 10,
       "Segmento A, posições 30 a 41 (NumeroConta), favorecido F000002: o valor \"1234567890123\" não cabe "
       "em 12 posições."},
      {"11111", 1e13, "Segmento A, posições 120 a 134 (ValorEvento), favorecido F000002"},
  };
  for (const Caso& c : casos) {
    auto d = Dados(389, "1");
    // A valid payee comes first, so the refusal happens after good data and the message must name
    // the second payee, not the first.
    Favorecido(*d, "F000001", 1, 10);
    Favorecido(*d, "F000002", 1, c.valor).NumeroConta = c.conta;
    pl::TnAviso* aviso = nullptr;
    ConferirRecusa([&] { Mercantil(*d, &aviso); }, "Mercantil0012.0001", "Mercantil do Brasil CNAB-240",
                   c.trecho);
    EXPECT_TRUE(aviso->IsEmpty());
  }
}

// ---------------------------------------------------------------- Sudameris

TEST_F(LeiautesCredito6, SudamerisArquivoIgualAoGoldenByteAByteECampoACampo) {
  auto d = DadosGolden(347, "12345678");
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Sudameris(*d, &aviso);
  EXPECT_EQ(nome, pasta_ + "/Sudameris0012.txt");
  const std::string bytes = pl::LerArquivo(nome);
  ConferirGolden(bytes, "Sudameris240.golden", kCamposSudameris, std::size(kCamposSudameris));
  const std::vector<std::string> l = Linhas(bytes);
  ASSERT_EQ(l.size(), 12u);
  // Each payee takes two detail records here, so the batches are 133335 and 1335, and with the
  // file header and trailer that makes 12 lines.
  EXPECT_EQ(Estrutura(l), "013333513359");
  // The sum of the cents written (100012 + 200012), not of the amounts (300025).
  EXPECT_EQ(Campo(l[6], 18, 41), "000006000000000000300024");
  // Two details of the single payee plus the batch header and trailer give 4.
  EXPECT_EQ(Campo(l[10], 18, 41), "000004000000000000050000");
  EXPECT_NE(aviso->ParaTexto().find("Arquivo gerado com sucesso"), std::string::npos);
}

TEST_F(LeiautesCredito6, SudamerisOperacaoPeloTipoDeConta) {
  auto d = Dados(347, "1");
  // Types 1, 6, 6, 1 give batches of one, two and one payees. Their headers are at indexes 1, 5
  // and 11, with operation codes 01, 02 and 01.
  for (int tipo : {1, 6, 6, 1}) Favorecido(*d, "F00000" + std::to_string(d->TotalRegE() + 1), tipo, 10);
  const std::vector<std::string> l = Linhas(pl::LerArquivo(Sudameris(*d)));
  ASSERT_EQ(Estrutura(l), "0133513333513359");
  EXPECT_EQ(Campo(l[1], 12, 13) + Campo(l[5], 12, 13) + Campo(l[11], 12, 13), "010201");
  // A batch of two payees: records 1 to 4, trailer count 6; the next starts at 1.
  std::string seq;
  for (std::size_t k = 6; k <= 9; ++k) seq += Campo(l[k], 9, 14);
  EXPECT_EQ(seq, "00001A00002B00003A00004B");
  EXPECT_EQ(Campo(l[10], 4, 7) + Campo(l[10], 18, 23), "0002000006");
  EXPECT_EQ(Campo(l[12], 4, 13), "0003300001");
  EXPECT_EQ(Campo(l.back(), 18, 29),
            "000003"
            "000016");
  EXPECT_EQ(l.size(), 16u);
  std::string codigos;
  // Two digits per type, joined in order: 1, 3, 4 and 6 give 01, 03, 04 and 02, and the other
  // types tried give 00.
  for (int tipo : {0, 1, 2, 3, 4, 5, 6, 7}) codigos += TmoxOExportSudameris::CodigoOperacao(tipo);
  EXPECT_EQ(codigos, "0001000304000200");
}

TEST_F(LeiautesCredito6, SudamerisSemFavorecidoNaoGravaArquivoNemMensagem) {
  // No payee: no remittance, so no file and no notice.
  pl::SetEhCalcAutoFolha(true);
  auto d = Dados(347, "1");
  pl::TnAviso* aviso = nullptr;
  EXPECT_EQ(Sudameris(*d, &aviso), "");
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
  EXPECT_TRUE(aviso->IsEmpty()) << aviso->ParaTexto();
}

TEST_F(LeiautesCredito6, SudamerisValorQueNaoCabeERecusadoSemDeixarArquivo) {
  auto d = Dados(347, "1");
  Favorecido(*d, "F000001", 1, 10);
  Favorecido(*d, "F000002", 1, 10).NumeroAgencia = 123456;
  ConferirRecusa(
      [&] { Sudameris(*d); }, "Sudameris0012.txt", "Sudameris CNAB-240",
      "Segmento A, posições 24 a 28 (NumeroAgencia), favorecido F000002: o valor \"123456\" não cabe "
      "em 5 posições.");
}

// ---------------------------------------------------------------- HSBC

TEST_F(LeiautesCredito6, HSBCArquivoIgualAoGoldenByteAByteECampoACampo) {
  auto d = DadosGolden(399, "1234");
  pl::TnAviso* aviso = nullptr;
  const std::string nome = HSBC(*d, &aviso);
  EXPECT_EQ(nome, pasta_ + "/HSBC0012.txt");
  const std::string bytes = pl::LerArquivo(nome);
  ConferirGolden(bytes, "HSBC240.golden", kCamposHSBC, std::size(kCamposHSBC));
  const std::vector<std::string> l = Linhas(bytes);
  ASSERT_EQ(l.size(), 12u);
  EXPECT_EQ(Estrutura(l), "013333513359");
  // The sum of the cents written (100012 + 200012), not of the amounts (300025).
  EXPECT_EQ(Campo(l[6], 27, 41), "000000000300024");
  // The total takes 15 digits, with three blanks between it and the record count, unlike the 18
  // digits of the Mercantil and Sudameris trailers.
  EXPECT_EQ(Campo(l[10], 18, 41), "000004   000000000050000");
  EXPECT_NE(aviso->ParaTexto().find("Arquivo gerado com sucesso"), std::string::npos);
}

TEST_F(LeiautesCredito6, HSBCLotesPorTipoDeContaEChaveComRegistro) {
  auto d = Dados(399, "1");
  Favorecido(*d, "F000001", 1, 10);
  Favorecido(*d, "F000002", 1, 10);
  Favorecido(*d, "F000003", 2, 10);
  Favorecido(*d, "F000004", 1, 10);
  Favorecido(*d, "F000005", 1, 10);
  // The missing account digit is set on purpose: it must come out as "0" in position 42, not as a
  // blank. This payee is the third in the last batch, after two payees with two records each, so
  // its first record is number 5.
  Favorecido(*d, "F000123", 1, 10).DigitoConta = "";
  const std::vector<std::string> l = Linhas(pl::LerArquivo(HSBC(*d)));
  ASSERT_EQ(Estrutura(l), "01333351335133333359");
  EXPECT_EQ(Campo(l[1], 12, 13) + Campo(l[7], 12, 13) + Campo(l[11], 12, 13), "010501");
  // Third payee of the last batch: record 5, key and record number, digit "0".
  EXPECT_EQ(Campo(l[16], 4, 14),
            "00033"
            "00005A");
  EXPECT_EQ(Campo(l[16], 74, 93), "F000123-5           ");
  EXPECT_EQ(Campo(l[16], 42, 42), "0");
  EXPECT_EQ(Campo(l[17], 9, 14), "00006B");
  EXPECT_EQ(Campo(l[18], 18, 23), "000008");
  // The first number is not the batch count, which would be 3. It is 18, the 20 lines without the
  // file header and the file trailer.
  EXPECT_EQ(Campo(l.back(), 18, 29),
            "000018"
            "000020");
  EXPECT_EQ(l.size(), 20u);
}

TEST_F(LeiautesCredito6, HSBCAgenciaEContaDaEmpresaPelaOperacao) {
  // The operation decides what identifies the company. Codes 01 and 03 carry agency, account and
  // digit; 05 keeps the account but zeroes the agency; 07 and 00 zero the agency, put the number 1
  // where the account goes and leave the digit blank.
  struct Caso {
    int tipoConta;
    const char* operacao;
    const char* agenciaContaDigito;  // batch header, 53-71
  } casos[] = {
      {1, "01", "01234 0000000987650"}, {3, "03", "01234 0000000987650"}, {2, "05", "00000 0000000987650"},
      {6, "07", "00000 000000000001 "}, {4, "00", "00000 000000000001 "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.operacao);
    auto d = Dados(399, "1");
    Favorecido(*d, "F000001", c.tipoConta, 10);
    const std::vector<std::string> l = Linhas(pl::LerArquivo(HSBC(*d)));
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(Campo(l[1], 12, 13), c.operacao);
    EXPECT_EQ(Campo(l[1], 53, 71), c.agenciaContaDigito);
  }
}

TEST_F(LeiautesCredito6, HSBCSemFavorecidoNaoGravaArquivoNemMensagem) {
  // No payee: no remittance, so no file and no notice.
  pl::SetEhCalcAutoFolha(true);
  auto d = Dados(399, "1");
  pl::TnAviso* aviso = nullptr;
  EXPECT_EQ(HSBC(*d, &aviso), "");
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
  EXPECT_TRUE(aviso->IsEmpty()) << aviso->ParaTexto();
}

TEST_F(LeiautesCredito6, HSBCValorQueNaoCabeERecusadoSemDeixarArquivo) {
  // 1e11 is 10^13 cents, 14 digits for 13 positions. The long key has 19 characters, and the "-1"
  // appended to it makes 21 for 20 positions.
  struct Caso {
    const char* chave;
    double valor;
    const char* trecho;
  } casos[] = {
      {"F000002", 1e11, "Segmento A, posições 122 a 134 (ValorEvento), favorecido F000002"},
      {"F123456789012345678", 10,
       "Segmento A, posições 74 a 93 (NumeroDocumento), favorecido F123456789012345678: o valor "
       "\"F123456789012345678-1\" não cabe em 20 posições."},
  };
  for (const Caso& c : casos) {
    auto d = Dados(399, "1");
    Favorecido(*d, "F000001", 1, 10);
    // The different account type closes the first batch and puts the next payee in a batch of its
    // own. Record numbers restart there, which is why the expected document ends in "-1".
    Favorecido(*d, "F000009", 2, 10);
    TRegE& r = Favorecido(*d, "F000002", 1, c.valor);
    // The key is replaced after the payee exists because Favorecido converts its digits to an int,
    // and 18 digits would make std::stoi throw before the exporter ran.
    r.ChaveFavorecido = c.chave;
    ConferirRecusa([&] { HSBC(*d); }, "HSBC0012.txt", "HSBC CNAB-240", c.trecho);
  }
}

// ---------------------------------------------------------------- Besc 240

TEST_F(LeiautesCredito6, Besc240ArquivoIgualAoGoldenByteAByteECampoACampo) {
  auto d = DadosGolden(27, "1234");
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Besc(*d, &aviso);
  // The contract is filled with zeros to six digits in the file name. A longer one keeps its first
  // six, as the next test shows with 12345678.
  EXPECT_EQ(nome, pasta_ + "/AE001234.AGL");
  const std::string bytes = pl::LerArquivo(nome);
  ConferirGolden(bytes, "Besc240.golden", kCamposBesc240, std::size(kCamposBesc240));
  const std::vector<std::string> l = Linhas(bytes);
  ASSERT_EQ(l.size(), 9u);
  EXPECT_EQ(Estrutura(l), "013351359");
  // The sums of the amounts written: cents 100012 + 200012 (not 300025).
  EXPECT_EQ(Campo(l[4], 18, 59), "000002000000000000300024000000000300025000");
  // This trailer counts payees, not records: 1, with no header or trailer added. The amount then
  // appears twice, as 50000 with two decimals and as 50000000 with five.
  EXPECT_EQ(Campo(l[7], 18, 59), "000001000000000000050000000000000050000000");
  EXPECT_NE(aviso->ParaTexto().find("Arquivo gerado com sucesso"), std::string::npos);
}

TEST_F(LeiautesCredito6, Besc240ValorComCincoDecimaisELoteDeTres) {
  auto d = Dados(27, "12345678");
  // 123.45 and 0.07 have no exact binary form, so the exact digits expected below show that the
  // conversion loses no cent. The batch adds up to 1123.52, written as 112352 and 112352000.
  for (double v : {123.45, 0.07, 1000.0}) Favorecido(*d, "F00000" + std::to_string(d->TotalRegE() + 1), 2, v);
  const std::string nome = Besc(*d);
  EXPECT_EQ(nome, pasta_ + "/AE123456.AGL");
  const std::vector<std::string> l = Linhas(pl::LerArquivo(nome));
  ASSERT_EQ(Estrutura(l), "0133359");
  EXPECT_EQ(Campo(l[1], 12, 13), "00");  // account type 2
  // Two decimals: the five-decimal field is the digits and "000".
  EXPECT_EQ(Campo(l[2], 105, 134),
            "000000012345000"
            "000000000012345");
  EXPECT_EQ(Campo(l[3], 105, 134),
            "000000000007000"
            "000000000000007");
  EXPECT_EQ(Campo(l[4], 9, 13), "00003");
  EXPECT_EQ(Campo(l[5], 1, 59),
            "0270001"
            "5         "
            "000003"
            "000000000000112352"
            "000000000112352000");
  // One batch and seven lines: file header, batch header, three details, batch trailer and file
  // trailer.
  EXPECT_EQ(Campo(l[6], 1, 29), "02799999         000001000007");
  std::string formas;
  for (int tipo : {0, 1, 2, 3, 4}) formas += TmoxOExportBesc240::FormaLancamento(tipo);
  EXPECT_EQ(formas, "0001000300");
}

TEST_F(LeiautesCredito6, Besc240SemFavorecidoNaoGravaArquivoNemMensagem) {
  auto d = Dados(27, "1234");
  pl::TnAviso* aviso = nullptr;
  EXPECT_EQ(Besc(*d, &aviso), "");
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
  EXPECT_TRUE(aviso->IsEmpty());
}

TEST_F(LeiautesCredito6, Besc240ValorQueNaoCabeERecusadoSemDeixarArquivo) {
  // A CPF of 12 digits exceeds its 11 positions. With five decimals 1e10 becomes 10^15, 16 digits
  // for 15 positions. A negative amount is refused in the same field, not written with a sign.
  struct Caso {
    std::int64_t cpf;
    double valor;
    const char* trecho;
  } casos[] = {
      {123456789012, 10,
       "Segmento A, posições 74 a 84 (CpfFunc), favorecido F000002: o valor \"123456789012\" não cabe em 11 "
       "posições."},
      {1, 1e10, "Segmento A, posições 105 a 119 (ValorCincoDecimais), favorecido F000002"},
      {1, -5, "Segmento A, posições 105 a 119 (ValorCincoDecimais), favorecido F000002"},
  };
  for (const Caso& c : casos) {
    auto d = Dados(27, "1234");
    Favorecido(*d, "F000001", 1, 10);
    Favorecido(*d, "F000002", 1, c.valor).CpfFunc = c.cpf;
    pl::TnAviso* aviso = nullptr;
    ConferirRecusa([&] { Besc(*d, &aviso); }, "AE001234.AGL", "Besc CNAB-240", c.trecho);
    EXPECT_TRUE(aviso->IsEmpty());
  }
}

// ---------------------------------------------------------------- Unibanco

std::unique_ptr<TArqSal> DadosUnibanco(const std::string& contrato) {
  // The golden data has account types 1 and 2; the payee added below brings in type 5, whose key
  // is built from the agreement instead of bank, agency and account.
  auto d = DadosGolden(409, contrato);
  d->IdentifServico = 12;
  d->DescrTipoServ = "CREDITO SALARIO";
  d->GetRegE(2).DigitoAgencia = "8";
  TRegE& t = Favorecido(*d, "T000777", 5, 1.00);
  t.NumeroConta = "44444";
  t.DigitoConta = "4";
  return d;
}

TEST_F(LeiautesCredito6, UnibancoArquivoIgualAoGoldenByteAByteECampoACampo) {
  auto d = DadosUnibanco("120012");
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Unibanco(*d, 5, &aviso);
  EXPECT_EQ(nome, pasta_ + "/UNIBANCO0012.0001");
  const std::string bytes = pl::LerArquivo(nome);
  // Records have 320 positions here. The file has no batches: a header, four details and a trailer
  // make the six lines.
  ConferirGolden(bytes, "Unibanco320.golden", kCamposUnibanco, std::size(kCamposUnibanco), 320);
  const std::vector<std::string> l = Linhas(bytes);
  ASSERT_EQ(l.size(), 6u);
  // The sum of the cents written (100012 + 200012 + 50000 + 100), not of the
  // amounts (350125).
  EXPECT_EQ(Campo(l[5], 8, 20), "0000000350124");
  EXPECT_NE(aviso->ParaTexto().find("Arquivo gerado com sucesso"), std::string::npos);
}

TEST_F(LeiautesCredito6, UnibancoConvenioChaveEValorDeControle) {
  // For type 1 the key is bank 0409, agency 1234 and the account filled to ten digits. For type 5
  // it is the agreement code, five account digits, the account digit, 00, a four-digit agency and
  // 00: 0012 11111 2 00 9912 00. The control value is the operation type times the sum of key and
  // cents, so 5 x (key + 100) adds the 500.
  struct Caso {
    const char* contrato;
    int tipoConta;
    int tipoOperacao;
    const char* chave;     // 33-50
    const char* controle;  // 263-280
  } casos[] = {
      // Type 1 with 1.00: 5 x key + 500, and 7 x (key + 100).
      {"12", 1, 5, "040912340000011111", "204561700000056055"},
      {"12", 1, 7, "040912340000011111", "286386380000078477"},
      // Six characters: code from characters 3 to 6, branch 99 and the first two.
      {"120012", 5, 5, "001211111200991200", "006055556004956500"},
      // Two characters: the code filled with zeros, the payee's own agency.
      {"12", 5, 5, "120011111200123400", "600055556000617500"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.contrato) + " " + std::to_string(c.tipoOperacao));
    auto d = Dados(409, c.contrato);
    Favorecido(*d, "F000001", c.tipoConta, 1.00).DigitoConta = "2";
    const std::vector<std::string> l = Linhas(pl::LerArquivo(Unibanco(*d, c.tipoOperacao)));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(Campo(l[1], 33, 50), c.chave);
    EXPECT_EQ(Campo(l[1], 53, 53), std::to_string(c.tipoOperacao));
    EXPECT_EQ(Campo(l[1], 263, 280), c.controle);
  }
  // The surrounding blanks are removed and the code is filled on the right: "12" gives code 1200
  // and agency 0000. Curto tells the caller to use the payee's agency instead.
  const TmoxOExportUnibanco::TConvenio curto = TmoxOExportUnibanco::Convenio(" 12 ");
  EXPECT_EQ(curto.Codigo + curto.Agencia + (curto.Curto ? "S" : "N"), "12000000S");
  // Four characters still count as short, and letters pass through unchanged at this stage.
  const TmoxOExportUnibanco::TConvenio longo = TmoxOExportUnibanco::Convenio("AB34");
  EXPECT_EQ(longo.Codigo + (longo.Curto ? "S" : "N"), "AB34S");
}

// Unlike the four exporters above, this one writes a file without payees, with header and trailer
// only, and gives the success notice with the file name.
TEST_F(LeiautesCredito6, UnibancoSemFavorecidoAvisaMesmoAssim) {
  pl::SetEhCalcAutoFolha(true);
  auto d = Dados(409, "12");
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Unibanco(*d, 5, &aviso);
  const std::vector<std::string> l = Linhas(pl::LerArquivo(nome));
  ASSERT_EQ(l.size(), 2u);
  // The total is zero and the count is 2, since the header and trailer count as lines.
  EXPECT_EQ(Campo(l[1], 1, 26),
            "9"
            "0000000000000000000"
            "000002");
  EXPECT_EQ(Campo(l[1], 315, 320), "000002");
  const std::string texto = aviso->ParaTexto();
  EXPECT_NE(texto.find("Arquivo gerado com sucesso"), std::string::npos) << texto;
  EXPECT_NE(texto.find(nome), std::string::npos) << texto;
}

TEST_F(LeiautesCredito6, UnibancoChaveOuControleQueNaoCabeERecusadoSemDeixarArquivo) {
  // The key must be all digits and fit 18 positions before the control value is calculated. An
  // account that is too long is not cut: 11 digits make the type 1 key 19 characters long, and six
  // do the same to the type 5 key, which has room for five.
  struct Caso {
    const char* contrato;
    int tipoConta;
    const char* conta;
    const char* digito;
    const char* trecho;
  } casos[] = {
      // A blank account digit in the agreement form: the key is not a number;
      // the records before it are not left behind.
      {"120012", 5, "11111", "",
       "Detalhe, posições 33 a 50 (ChaveConta), favorecido F000002: o valor \"001211111 00991200\" não é um "
       "número."},
      {"12", 1, "12-3", "2", "Detalhe, posições 33 a 50 (ChaveConta), favorecido F000002"},
      {"12", 1, "12345678901", "2",
       "Detalhe, posições 33 a 50 (ChaveConta), favorecido F000002: o valor \"0409123412345678901\" não cabe "
       "em 18 posições."},
      {"12", 5, "123456", "2", "Detalhe, posições 33 a 50 (ChaveConta), favorecido F000002"},
      // An agreement code of 3456 in the key: five times it no longer fits 18 positions.
      {"123456", 5, "11111", "2",
       "Detalhe, posições 263 a 280 (ValorControle), favorecido F000002: o valor \"1728055556004956500\" não "
       "cabe em 18 posições."},
  };
  for (const Caso& c : casos) {
    auto d = Dados(409, c.contrato);
    Favorecido(*d, "F000001", 1, 10);
    TRegE& r = Favorecido(*d, "F000002", c.tipoConta, 1.00);
    r.NumeroConta = c.conta;
    r.DigitoConta = c.digito;
    pl::TnAviso* aviso = nullptr;
    ConferirRecusa([&] { Unibanco(*d, 5, &aviso); }, "UNIBANCO0012.0001", "Unibanco 320 posições", c.trecho);
    EXPECT_TRUE(aviso->IsEmpty());
  }
}

}  // namespace

namespace {

// Needs no folder or clock, so it does not use the fixture. The temporary returned by the factory
// lives until the end of the expression, long enough for the cast. A null pointer or another class
// gives a null cast and fails the check.
TEST(LeiautesCredito6Registro, BancosDosLeiautes) {
  EXPECT_TRUE(dynamic_cast<TmoxOExportMercantil240_U*>(CriarExportadorSalario(389, 1).get()));
  EXPECT_TRUE(dynamic_cast<TmoxOExportSudameris*>(CriarExportadorSalario(347, 1).get()));
  EXPECT_TRUE(dynamic_cast<TmoxOExportHSBC*>(CriarExportadorSalario(399, 1).get()));
  EXPECT_TRUE(dynamic_cast<TmoxOExportBesc240*>(CriarExportadorSalario(27, 10027).get()));
  EXPECT_TRUE(dynamic_cast<TmoxOExportUnibanco*>(CriarExportadorSalario(409, 1).get()));
}

}  // namespace
