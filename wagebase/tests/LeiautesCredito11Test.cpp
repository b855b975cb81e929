// The Unicred, BRB and Inter 240-position salary credit files.
#include "LeiautesCredito11Campos.h"
#include "LeiautesDoc.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/banklayouts/nmoxOExportBcoBrasilia240.h"
#include "wagebase/banklayouts/nmoxOExportInter240.h"
#include "wagebase/banklayouts/nmoxOExportUnicred240.h"

namespace credito8 {
namespace {

// Three payees with distinct fields: an employee (account type 1), a
// service provider (account type 1) and an employee of account type 3 paid
// above the electronic-transfer threshold.
std::unique_ptr<TArqSal> DadosGolden(int banco) {
  // Each payee is filled completely before the next is added, so no reference has to outlive a
  // later Favorecido call.
  auto d = Dados(banco);
  d->Razao = "043";
  d->ValorTransfEletronica = 5000;
  // The third decimal is deliberate: 1000.125 lies exactly between two cent values, so the golden
  // files pin down how it is reduced to cents.
  TRegE& a = Favorecido(*d, "F000123", 1, 1000.125);
  a.CodigoBanco = 136;
  a.Nome = "JOSÉ DA SILVA";
  a.Logradouro = "RUA";
  a.Endereco = "DAS FLORES";
  a.NumeroEnder = "12";
  a.ComplEnder = "APTO 3";
  a.Bairro = "CENTRO";
  a.NomeMunic = "CURITIBA";
  a.CEP = "80010000";
  a.SiglaEstado = "PR";
  // Same account type as the first payee, with a "T" key. Unicred and Inter open a new batch for
  // it (service 20 instead of 30), while BRB keeps both payees in one batch.
  TRegE& b = Favorecido(*d, "T000456", 1, 2500.50);
  b.CodigoBanco = 1;
  b.NumeroAgencia = 555;
  b.DigitoAgencia = "X";
  b.NumeroConta = "333333";
  b.DigitoConta = "9";
  b.Nome = "ANA SOUZA";
  b.CpfFunc = 11122233344;
  TRegE& c = Favorecido(*d, "F000789", 3, 6000.00);
  c.CodigoBanco = 237;
  c.NumeroAgencia = 4321;
  // The empty check digits here and in the account below bring blank input into the golden
  // comparison.
  c.DigitoAgencia = "";
  c.NumeroConta = "22222";
  c.DigitoConta = "";
  c.Nome = "MARIA OLIVEIRA";
  c.CpfFunc = 98765432100;
  return d;
}

TnEnderecoInter240 EnderecoInter() {
  TnEnderecoInter240 e;
  e.DescrTipoLograd = "AVENIDA";
  e.Endereco = "PAULISTA";
  e.Numero = "1000";
  e.Complemento = "CONJ 5";
  // The hyphen is part of the input: the batch header is expected to carry the eight bare digits,
  // 01310100.
  e.Cep = "01310-100";
  e.NomeMunic = "SÃO PAULO";
  e.SiglaEstado = "SP";
  return e;
}

class Credito11 : public LeiautesCredito8 {
 protected:
  // A template because the three exporters are set up through the same field names. It overwrites
  // whatever a test set earlier, so a test that varies one of these fields must do so after this
  // call and then call GravarArquivo itself, not Gerar.
  template <class E>
  void Configurar(E& e) {
    e.PastaArq = pasta_;
    e.CodigoEmpresa = 12;
    e.CodigoEstab = 3;
    e.AgenciaEmpresa = 1234;
    e.DataGerac = pl::EncodeDate(2026, 3, 5);
    // Two days after the generation date, so that a mix-up of the two dates would show in the
    // output.
    e.DataPgto = pl::EncodeDate(2026, 3, 7);
    e.CodigoTipoCalc = 1;
  }
  std::string Gerar(TmoxOExportUnicred240& e, const TArqSal& d) {
    Configurar(e);
    return e.GravarArquivo(d);
  }
  std::string Gerar(TmoxOExportBcoBrasilia240& e, const TArqSal& d) {
    Configurar(e);
    return e.GravarArquivo(d);
  }
  // This exporter takes the establishment's address through a callback. The lambda holds its own
  // copy of the address, so it does not depend on the parameter's lifetime.
  std::string Gerar(TmoxOExportInter240& e, const TArqSal& d, TnEnderecoInter240 end = EnderecoInter()) {
    Configurar(e);
    return e.GravarArquivo(d, [end] { return end; });
  }
  // Overload resolution on Gerar picks the right call for each exporter. The file is deleted once
  // read, so later checks on the folder see only what later runs leave. Use it only when there are
  // payees: without them Gerar returns an empty name.
  template <class E>
  std::vector<std::string> Arquivo(E& e, const TArqSal& d) {
    const std::string nome = Gerar(e, d);
    auto l = Linhas(pl::LerArquivo(nome));
    fs::remove(nome);
    return l;
  }
  // Batch header codes ("numero:servico/forma") and the records of each batch.
  static std::string Lotes(const std::vector<std::string>& l) {
    // Index 7 is position 8, the record type: 1 opens a batch, 3 is a payee segment, 5 closes the
    // batch, and file header and trailer add nothing. One payee of type 3 with 6000.00 gives
    // "0001:30/41 00001A 00002B 000004 | ", where 4 counts the batch header, two segments and the
    // batch trailer.
    std::string r;
    for (const std::string& x : l) {
      if (x[7] == '1') r += Campo(x, 4, 7) + ":" + Campo(x, 10, 11) + "/" + Campo(x, 12, 13);
      if (x[7] == '3') r += " " + Campo(x, 9, 14);
      if (x[7] == '5') r += " " + Campo(x, 18, 23) + " | ";
    }
    return r;
  }
  void ConferirGolden(const std::string& nome, const std::string& golden, std::size_t linhas,
                      const CampoEsperado* campos, std::size_t total) {
    // The byte comparison decides; the field table then helps to tell which field differs. The
    // file stays in the folder.
    const std::string bytes = pl::LerArquivo(nome);
    EXPECT_EQ(bytes, Golden(golden));
    ConferirForma(bytes, 240);
    const auto l = Linhas(bytes);
    // A wrong record count leaves this helper before the field table is applied to the records.
    // The calling test still goes on, since ASSERT returns only from the function it is in.
    ASSERT_EQ(l.size(), linhas);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    ConferirCampos(l, campos, total);
  }
};

// ---- Unicred ----

TEST_F(Credito11, UnicredArquivoIgualAoGolden) {
  TmoxOExportUnicred240 e;
  auto d = DadosGolden(136);
  const std::string nome = Gerar(e, *d);
  // The name is the bank (136), the agency in five digits (01234) and the account in ten
  // (0000098765).
  EXPECT_EQ(nome, pasta_ + "/136012340000098765.REM");
  // 14 records: file header and trailer, three payees with two segments each, and header and
  // trailer for each of three batches.
  ConferirGolden(nome, "Unicred240.golden", 14, kCamposUnicred240, std::size(kCamposUnicred240));
  EXPECT_NE(e.GetGerenteAviso().ParaTexto().find("Arquivo gerado com sucesso"), std::string::npos);
}

TEST_F(Credito11, UnicredNomeDoArquivoEContaNaoNumerica) {
  TmoxOExportUnicred240 e;
  auto d = Dados(136);
  d->CodigoConta = "56789";
  Configurar(e);
  EXPECT_EQ(e.NomeArquivo(*d), pasta_ +
                                   "/136"
                                   "01234"
                                   "0000056789"
                                   ".REM");
  // A payee is needed here, because a run without any writes no file.
  Favorecidos(*d, {1});
  // Six digits do not fit the five that the name gives the agency. GravarArquivo is called
  // directly because Gerar would set the agency back to 1234, as it does in the loop below.
  e.AgenciaEmpresa = 123456;
  EXPECT_NE(MensagemDe([&] { e.GravarArquivo(*d); }).find("não cabe no nome do arquivo"), std::string::npos);
  // A letter, an empty text and a minus sign are all refused, and the message quotes the value as
  // it was given.
  for (const char* conta : {"12A45", "", "-5"}) {
    d->CodigoConta = conta;
    const std::string msg = MensagemDe([&] { Gerar(e, *d); });
    EXPECT_NE(msg.find("Unicred 240: o número da conta bancária da empresa (\"" + std::string(conta) +
                       "\") não é um número inteiro"),
              std::string::npos)
        << msg;
    EXPECT_EQ(ArquivosNaPasta(), 0);
  }
}

// Batches break on account type, service type and form of posting; a key
// that comes back opens a new batch.
TEST_F(Credito11, UnicredLotes) {
  struct Caso {
    std::vector<std::pair<int, double>> favorecidos;  // account type, value
    const char* lotes;
  } casos[] = {
      // The batch opened by 6000.00 is a TED, by exactly 5000.00 a DOC.
      {{{3, 6000}}, "0001:30/41 00001A 00002B 000004 | "},
      {{{3, 5000}}, "0001:30/03 00001A 00002B 000004 | "},
      // A payee below the threshold after one above it, and the reverse,
      // each in a batch of its own form.
      {{{3, 6000}, {3, 3000}}, "0001:30/41 00001A 00002B 000004 | 0002:30/03 00001A 00002B 000004 | "},
      {{{3, 3000}, {3, 6000}}, "0001:30/03 00001A 00002B 000004 | 0002:30/41 00001A 00002B 000004 | "},
      {{{3, 6000}, {3, 7000}, {3, 100}},
       "0001:30/41 00001A 00002B 00003A 00004B 000006 | 0002:30/03 00001A 00002B 000004 | "},
      {{{2, 10}, {1, 10}, {1, 10}, {2, 10}},
       "0001:30/05 00001A 00002B 000004 | 0002:30/01 00001A 00002B 00003A 00004B 000006 | "
       "0003:30/05 00001A 00002B 000004 | "},
      {{{4, 10}, {6, 10}}, "0001:30/04 00001A 00002B 000004 | 0002:30/00 00001A 00002B 000004 | "},
  };
  for (const Caso& c : casos) {
    auto d = Dados(136);
    d->ValorTransfEletronica = 5000;
    // The key number comes from the current count, so keys run F000001, F000002 and so on. All
    // start with "F", which keeps the service at 30 and leaves account type and form as the only
    // causes of a new batch.
    for (auto [tipo, valor] : c.favorecidos)
      Favorecido(*d, "F00000" + std::to_string(d->TotalRegE() + 1), tipo, valor);
    TmoxOExportUnicred240 e;
    leiautes_teste::PagosNoUltimoDiaDoc(*d);  // the threshold decides only while DOC existed
    EXPECT_EQ(Lotes(Arquivo(e, *d)), c.lotes);
  }
  // An employee and a service provider of the same account type: two batches.
  auto d = Dados(136);
  Favorecido(*d, "F000001", 1, 10);
  Favorecido(*d, "T000002", 1, 10);
  TmoxOExportUnicred240 e;
  auto l = Arquivo(e, *d);
  EXPECT_EQ(Lotes(l), "0001:30/01 00001A 00002B 000004 | 0002:20/01 00001A 00002B 000004 | ");
  // Two batches and ten records: two batches of four records each, plus the file header and
  // trailer.
  EXPECT_EQ(Campo(l.back(), 18, 29), "000002000010");
  // Without a threshold account type 3 is always "03".
  EXPECT_EQ(TmoxOExportUnicred240::PegarTipoConta(d->GetRegE(0), 0), "01");
  // GetRegE gives access to the stored payee, so these changes reach the call below. With a
  // threshold of 0, even 1,000,000.00 stays "03".
  d->GetRegE(0).TipoConta = 3;
  d->GetRegE(0).ValorEvento = 1e6;
  EXPECT_EQ(TmoxOExportUnicred240::PegarTipoConta(d->GetRegE(0), 0), "03");
}

TEST_F(Credito11, UnicredCamaraCepEInscricao) {
  struct Caso {
    const char* razao;
    const char* cep;
    int tipoInscr;
    const char* esperado;  // segment A 18-20 | batch header 18-32 | 213-220
  } casos[] = {
      {"043", "01310100", 2, "018|212345678000195|01310100"},
      {"43", "01310-100", 3, "000|312345678000195|01310100"},
      {"", "8001", 1, "000|112345678000195|80010000"},
  };
  // The leading zero of the first column matters: "043" gives 018, while "43" gives 000. A short
  // CEP is filled with zeros on the right, 8001 becoming 80010000, and a hyphen is dropped.
  for (const Caso& c : casos) {
    auto d = Dados(136);
    d->Razao = c.razao;
    d->CepEnderEstab = c.cep;
    d->TipoInscr = c.tipoInscr;
    Favorecidos(*d, {1, 1});
    TmoxOExportUnicred240 e;
    const auto l = Arquivo(e, *d);
    EXPECT_EQ(Campo(l[2], 18, 20) + "|" + Campo(l[1], 18, 32) + "|" + Campo(l[1], 213, 220), c.esperado)
        << c.razao;
    // Both payees share one batch, so l[2] and l[4] are their A segments; the clearing code must
    // be the same in each.
    EXPECT_EQ(Campo(l[4], 18, 20), Campo(l[2], 18, 20));
    EXPECT_EQ(Campo(l[0], 18, 18), std::to_string(c.tipoInscr));
  }
}

TEST_F(Credito11, UnicredSemFavorecidoNaoGravaArquivo) {
  // No payee: no remittance, so no file (not even an empty batch) and no notice.
  auto d = Dados(136);
  TmoxOExportUnicred240 e;
  EXPECT_EQ(Gerar(e, *d), "");
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
  EXPECT_TRUE(e.GetGerenteAviso().IsEmpty());
}

// ---- BRB ----

TEST_F(Credito11, BRBArquivoIgualAoGolden) {
  // Global state, set before the export: the notices checked at the end must appear with this flag
  // on.
  pl::SetEhCalcAutoFolha(true);
  TmoxOExportBcoBrasilia240 e;
  auto d = DadosGolden(70);
  const std::string nome = Gerar(e, *d);
  EXPECT_EQ(nome, pasta_ + "/BRBGPW00120260305.txt");
  // 12 records, two fewer than Unicred: the first two payees share a batch, because the service
  // type does not split batches here.
  ConferirGolden(nome, "BRB240.golden", 12, kCamposBRB240, std::size(kCamposBRB240));
  // The title and the confirmation in every run.
  EXPECT_NE(e.GetGerenteAviso().ParaTexto().find("Arquivo gerado com sucesso"), std::string::npos);
  EXPECT_NE(e.GetGerenteAviso().ParaTexto().find(nome), std::string::npos);
}

TEST_F(Credito11, BRBLotesPorTipoDeContaEDocumento) {
  auto d = Dados(70);
  Favorecido(*d, "F000123", 1, 10);
  Favorecido(*d, "T000123", 1, 10);
  Favorecido(*d, "P000007", 2, 10);
  Favorecido(*d, "F000000", 1, 10);
  TmoxOExportBcoBrasilia240 e;
  const auto l = Arquivo(e, *d);
  EXPECT_EQ(Lotes(l),
            "0001:77/04 00001A 00002B 00003A 00004B 000006 | 0002:77/04 00001A 00002B 000004 | "
            "0003:77/04 00001A 00002B 000004 | ");
  // An "F" key is reduced to its number without leading zeros, so F000123 becomes 123 and F000000
  // becomes 0. "T" and "P" keys are written whole, which keeps T000123 distinct from F000123
  // within the same batch.
  EXPECT_EQ(Campo(l[2], 74, 93), "123" + std::string(17, ' '));
  EXPECT_EQ(Campo(l[4], 74, 93), "T000123" + std::string(13, ' '));
  EXPECT_EQ(Campo(l[8], 74, 93), "P000007" + std::string(13, ' '));
  EXPECT_EQ(Campo(l[12], 74, 93), "0" + std::string(19, ' '));
  // Three batches and 16 records: eight segments, six batch records and two file records.
  EXPECT_EQ(Campo(l.back(), 18, 29), "000003000016");
}

// For calculation type 3 the contract type must be exactly "2" to give 23; "2 " and "12" fall back
// to 01. Types 7, 23 and 60 are also run with "2".
TEST_F(Credito11, BRBCodigoDeServico) {
  struct Caso {
    int tipoCalc;
    const char* tipoContr;
    const char* codigo;
  } casos[] = {
      {1, "", "04"},  {7, "2", "04"},  {9, "", "04"},   {24, "", "04"},  {8, "", "24"},
      {20, "", "07"}, {23, "2", "07"}, {50, "", "06"},  {52, "", "06"},  {60, "2", "15"},
      {3, "", "01"},  {3, "2", "23"},  {3, "2 ", "01"}, {3, "12", "01"},
  };
  auto d = Dados(70);
  Favorecidos(*d, {1});
  for (const Caso& c : casos) {
    TmoxOExportBcoBrasilia240 e;
    Configurar(e);
    // Set after Configurar, which puts the type back to 1; for the same reason GravarArquivo is
    // called directly.
    e.CodigoTipoCalc = c.tipoCalc;
    e.CodigoTipoContr = c.tipoContr;
    EXPECT_EQ(e.TipoServico(), c.codigo) << c.tipoCalc << " " << c.tipoContr;
    const auto l = Linhas(pl::LerArquivo(e.GravarArquivo(*d)));
    EXPECT_EQ(Campo(l[2], 225, 226), c.codigo);
  }
}

TEST_F(Credito11, BRBNomeDoArquivoSemFavorecidoETipoDeContaZero) {
  // With test mode off the file name also carries the account, which the width check further down
  // relies on.
  pl::SetModoTeste(false);
  auto d = Dados(70);
  d->CodigoConta = "98765";
  d->DigitoConta = "4";
  TmoxOExportBcoBrasilia240 e;
  // Without payees: no remittance, so no file and no notice.
  EXPECT_EQ(Gerar(e, *d), "");
  EXPECT_EQ(ArquivosNaPasta(), 0);
  EXPECT_TRUE(e.GetGerenteAviso().IsEmpty());

  Favorecidos(*d, {1});
  const std::string nome = Gerar(e, *d);
  // The ten digits between the underscores are the account followed by its check digit, 98765 and
  // 4, filled with zeros on the left. The name ends with the generation date.
  EXPECT_EQ(nome, pasta_ +
                      "/BRBGPW001001"
                      "00000007"
                      "_0000987654_"
                      "20260305.txt");
  const auto l = Linhas(pl::LerArquivo(nome));
  ASSERT_EQ(l.size(), 6u);
  EXPECT_EQ(Campo(l[0], 152, 157), "102030");
  // One batch and six records: two file records, two batch records and two segments.
  EXPECT_EQ(Campo(l[5], 1, 35), "07099999         000001000006000000");
  EXPECT_NE(e.GetGerenteAviso().ParaTexto().find("Arquivo gerado com sucesso"), std::string::npos);
  // Removed so that the final check for an empty folder concerns only the refused runs.
  fs::remove(nome);

  d->DigitoConta = "";
  // Eleven digits, one more than the name has room for, even with an empty check digit.
  d->CodigoConta = "12345678901";
  EXPECT_NE(MensagemDe([&] { Gerar(e, *d); }).find("não cabe no nome do arquivo"), std::string::npos);
  pl::SetModoTeste(true);
  // This adds to the payee already present, hence F000002 in the message. The account is made
  // valid again below, so that the missing account type is what stops the run.
  Favorecidos(*d, {0});
  d->CodigoConta = "98765";
  const std::string msg = MensagemDe([&] { Gerar(e, *d); });
  EXPECT_NE(msg.find("BRB 240: o favorecido F000002 (FAVORECIDO F000002) não tem tipo de conta"),
            std::string::npos)
      << msg;
  EXPECT_EQ(ArquivosNaPasta(), 0);
}

TEST_F(Credito11, BRBDigitosVaziosViramZero) {
  auto d = Dados(70);
  d->DigitoConta = "";
  d->CepEnderEstab = "7000";
  TRegE& r = Favorecido(*d, "F000001", 1, 10);
  r.DigitoConta = "";
  r.Nome = std::string(29, 'N') + "OX LONGO";  // a free text is cut to its field
  TmoxOExportBcoBrasilia240 e;
  const auto l = Arquivo(e, *d);
  // The name fills positions 44 to 73: 29 N's and the O, with the rest cut off. The 1 at position
  // 74 already belongs to the next field, the number taken from F000001.
  EXPECT_EQ(Campo(l[2], 44, 74), std::string(29, 'N') + "O1");
  // The empty digit becomes 0 in the batch header and in the payee's segment, but stays blank in
  // the file header.
  EXPECT_EQ(Campo(l[0], 71, 72) + "|" + Campo(l[1], 71, 72) + "|" + Campo(l[2], 42, 43), "  |0 |0 ");
  EXPECT_EQ(Campo(l[1], 213, 220), "70000000");
}

// ---- Inter ----

TEST_F(Credito11, InterArquivoIgualAoGolden) {
  TmoxOExportInter240 e;
  auto d = DadosGolden(77);
  d->NomeBanco = "BANCO INTER S.A.";
  int leituras = 0;
  Configurar(e);
  // Called without Gerar, whose lambda could not count the reads. Three batches mean three reads,
  // so an address that changes during the run would reach the later headers.
  const std::string nome = e.GravarArquivo(*d, [&] {
    ++leituras;
    return EnderecoInter();
  });
  // Company 12 and establishment 3, each in four digits.
  EXPECT_EQ(nome, pasta_ + "/INTER0012.0003.txt");
  EXPECT_EQ(leituras, 3);  // read anew for every batch header
  ConferirGolden(nome, "Inter240.golden", 14, kCamposInter240, std::size(kCamposInter240));
}

TEST_F(Credito11, InterLotesFormaECep) {
  auto d = Dados(77);
  Favorecido(*d, "F000001", 1, 10);
  Favorecido(*d, "F000002", 1, 10);
  Favorecido(*d, "T000003", 1, 10);
  // 9000.00 and 1.00 of account type 3 end up in the same batch with form 03, so the value does
  // not split them here. The "T" key before them opens a batch of its own with service 20.
  Favorecido(*d, "F000004", 3, 9000);
  Favorecido(*d, "F000005", 3, 1);
  Favorecido(*d, "F000006", 2, 1);
  Favorecido(*d, "F000007", 4, 1);
  Favorecido(*d, "F000008", 6, 1);
  TmoxOExportInter240 e;
  auto l = Arquivo(e, *d);
  EXPECT_EQ(Lotes(l),
            "0001:30/01 00001A 00002B 00003A 00004B 000006 | 0002:20/01 00001A 00002B 000004 | "
            "0003:30/03 00001A 00002B 00003A 00004B 000006 | 0004:30/05 00001A 00002B 000004 | "
            "0005:30/04 00001A 00002B 000004 | 0006:30/00 00001A 00002B 000004 | ");
  EXPECT_EQ(Campo(l[1], 213, 220), "01310100");

  // Without payees: no remittance, so no file and no notice.
  auto v = Dados(77);
  TmoxOExportInter240 s;
  // Emptied and created again, so that the check below depends on this run alone.
  std::filesystem::remove_all(pasta_);
  std::filesystem::create_directory(pasta_);
  EXPECT_EQ(Gerar(s, *v), "");
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
  EXPECT_TRUE(s.GetGerenteAviso().IsEmpty());
}

TEST_F(Credito11, InterRecusas) {
  auto d = Dados(77);
  // The first payee is valid and the second is not, so a refusal must leave no file even when part
  // of the input is good.
  Favorecidos(*d, {1, 0});
  TmoxOExportInter240 e;
  std::string msg = MensagemDe([&] { Gerar(e, *d); });
  EXPECT_NE(msg.find("Inter 240: o favorecido F000002 (FAVORECIDO F000002) não tem tipo de conta"),
            std::string::npos)
      << msg;
  // Corrected so that the next refusal can only come from the address.
  d->GetRegE(1).TipoConta = 1;
  TnEnderecoInter240 end = EnderecoInter();
  // Nine digits for a field of eight. The message is expected to mention 213, the position where
  // the CEP starts in the batch header.
  end.Cep = "01310-1000";
  msg = MensagemDe([&] { Gerar(e, *d, end); });
  EXPECT_NE(msg.find("213"), std::string::npos) << msg;
  EXPECT_EQ(ArquivosNaPasta(), 0);
}

TEST_F(Credito11, EscolhidosPorBancoELeiaute) {
  // The two arguments are the bank and the layout number; BRB is asked for with layout 5, the
  // others with 1. Only the resulting type is checked, as the exporter goes away with the
  // temporary that owns it.
  EXPECT_NE(dynamic_cast<TmoxOExportUnicred240*>(CriarExportadorSalario(136, 1).get()), nullptr);
  EXPECT_NE(dynamic_cast<TmoxOExportBcoBrasilia240*>(CriarExportadorSalario(70, 5).get()), nullptr);
  EXPECT_NE(dynamic_cast<TmoxOExportInter240*>(CriarExportadorSalario(77, 1).get()), nullptr);
}

}  // namespace
}  // namespace credito8
