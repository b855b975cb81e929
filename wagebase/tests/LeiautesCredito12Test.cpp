// The Bank of America Merrill Lynch, BNP Paribas and JPMorgan 240-position
// salary credit files.
#include "LeiautesAmericaMerrillLynch240Campos.h"
#include "LeiautesDoc.h"
#include "LeiautesBNPParibas240Campos.h"
#include "LeiautesJPMorgan240Campos.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/banklayouts/nmoxOExportAmericaMerrillLynch240.h"
#include "wagebase/banklayouts/nmoxOExportBNPParibas240.h"
#include "wagebase/banklayouts/nmoxOExportJPMorgan240.h"
#include "wagebase/salarypayment/CodigoInstrucao.h"

namespace credito8 {
namespace {

// The three payees of the golden files: F000123 by checking account below
// the TED threshold, P000123 by transfer at it, F000456 by transfer below it.
std::unique_ptr<TArqSal> DadosGolden(int banco) {
  auto d = Dados(banco);
  d->Razao = "1";
  d->ValorTransfEletronica = 4999.99;
  TRegE& a = Favorecido(*d, "F000123", 1, 1000.125);
  a.CodigoBanco = banco;
  a.CodigoTipoCalc = 1;
  a.Nome = "JOSÉ DA SILVA";
  a.Logradouro = "RUA";
  a.Endereco = "DAS FLORES";
  a.NumeroEnder = "12";
  a.ComplEnder = "APTO 3";
  a.Bairro = "CENTRO";
  a.NomeMunic = "CURITIBA";
  TRegE& b = Favorecido(*d, "P000123", 3, 5000.00);
  b.CodigoBenef = 1;
  b.CodigoBanco = 1;
  b.NumeroAgencia = 555;
  b.DigitoAgencia = "X";
  b.NumeroConta = "333333";
  b.DigitoConta = "9";
  b.Nome = "ANA SOUZA";
  b.CpfFunc = 11122233344;
  TRegE& c = Favorecido(*d, "F000456", 3, 100.00);
  c.CodigoBanco = 237;
  c.NumeroAgencia = 4321;
  c.DigitoAgencia = "";
  c.NumeroConta = "22222";
  c.DigitoConta = "";
  c.Nome = "MARIA OLIVEIRA";
  c.CpfFunc = 98765432100;
  c.DataPgto = leiautes_teste::UltimoDiaDoc();  // a DOC: paid while DOC existed
  return d;
}

template <class E>
void Parametros(E& e, const std::string& pasta) {
  e.PastaArq = pasta;
  e.CodigoEmpresa = 12;
  e.CodigoEstab = 1;
}

template <class T>
T Estab() {
  T e;
  e.DescrTipoLograd = "AVENIDA";
  e.Endereco = "PAULISTA";
  e.Numero = "1000";
  e.Complemento = "CONJ 5";
  e.Bairro = "BELA VISTA";
  e.Cep = "01.310-100";
  e.NomeMunic = "SÃO PAULO";
  e.SiglaEstado = "SP";
  return e;
}

// Batch header codes ("numero:operacao") and the payee keys of each batch.
std::string Lotes(const std::vector<std::string>& l, int deChave, int ateChave) {
  std::string r;
  for (const std::string& x : l) {
    if (x[7] == '1') r += Campo(x, 4, 7) + ":" + Campo(x, 12, 13);
    if (x[7] == '3' && x[13] == 'A') r += " " + pl::Trim(Campo(x, deChave, ateChave));
    if (x[7] == '5') r += " " + Campo(x, 18, 23) + " | ";
  }
  return r;
}

// ---- Bank of America Merrill Lynch 240 ----

class AmericaMerrillLynch240 : public LeiautesCredito8 {
 protected:
  std::string Gerar(TmoxOExportAmericaMerrillLynch240& e, const TArqSal& d) {
    Parametros(e, pasta_);
    return e.GravarArquivo(d, Estab<TnEnderecoAmericaMerrillLynch240>());
  }
  std::vector<std::string> Arquivo(TmoxOExportAmericaMerrillLynch240& e, const TArqSal& d) {
    const std::string nome = Gerar(e, d);
    auto l = Linhas(pl::LerArquivo(nome));
    fs::remove(nome);
    return l;
  }
};

TEST_F(AmericaMerrillLynch240, ArquivoIgualAoGoldenByteAByte) {
  auto d = DadosGolden(755);
  d->NomeBanco = "BANK OF AMERICA MERRILL LYNCH";
  TmoxOExportAmericaMerrillLynch240 e;
  const std::string nome = Gerar(e, *d);
  EXPECT_EQ(nome, pasta_ + "/BOAML0012000100007.TXT");
  const std::string bytes = pl::LerArquivo(nome);
  EXPECT_EQ(bytes, Golden("AmericaMerrillLynch240.golden"));
  ConferirForma(bytes, 240);
  const auto l = Linhas(bytes);
  ASSERT_EQ(l.size(), 14u);
  ConferirCampos(l, kCamposAmericaMerrillLynch240, std::size(kCamposAmericaMerrillLynch240));
  EXPECT_NE(e.GetGerenteAviso().ParaTexto().find("Arquivo gerado com sucesso"), std::string::npos);
}

// Types 1, 3 at the threshold, 1: batch "01" with the first and third payee,
// then batch "41" with the second ("018", TED purpose "00004").
TEST_F(AmericaMerrillLynch240, LotesPorCodigoDeOperacao) {
  auto d = Dados(755);
  d->ValorTransfEletronica = 10;
  Favorecidos(*d, {1, 3, 1});
  TmoxOExportAmericaMerrillLynch240 e;
  const auto l = Arquivo(e, *d);
  EXPECT_EQ(Lotes(l, 74, 89),
            "0001:01 FO06030000000001 FO06030000000003 000006 | 0002:41 FO06030000000002 000004 | ");
  EXPECT_EQ(Campo(l[8], 18, 20) + Campo(l[8], 218, 224), "018  00004");
  EXPECT_EQ(Campo(l[11], 18, 29), "000002000012");
}

TEST_F(AmericaMerrillLynch240, CodigosDeOperacaoCamaraEFinalidades) {
  struct Caso {
    const char* chave;
    int tipoConta;
    double valor, limite;
    const char* esperado;  // operation, clearing house, DOC and TED purposes
    // clang-format off
  } casos[] = {
      {"F000001", 3, 10, 20, "03|700|06|     "},   // DOC below the threshold
      {"T000001", 3, 10, 20, "03|700|  |     "},   // DOC purpose only for employees
      {"F000001", 3, 20, 20, "41|018|  |00004"},   // at the threshold
      {"P000001", 3, 10, 0, "41|018|  |00101"},    // no threshold: always TED
      {"F000001", 2, 10, 0, "05|000|  |     "},
      {"F000001", 6, 10, 0, "02|000|  |     "},
      {"F000001", 4, 10, 0, "00|000|  |     "},
  };
  // clang-format on
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.esperado);
    auto d = Dados(755);
    d->ValorTransfEletronica = c.limite;
    Favorecido(*d, c.chave, c.tipoConta, c.valor);
    TmoxOExportAmericaMerrillLynch240 e;
    leiautes_teste::PagosNoUltimoDiaDoc(*d);  // the threshold decides only while DOC existed
    const auto l = Arquivo(e, *d);
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(Campo(l[1], 12, 13) + "|" + Campo(l[2], 18, 20) + "|" + Campo(l[2], 218, 219) + "|" +
                  Campo(l[2], 220, 224),
              c.esperado);
  }
}

TEST_F(AmericaMerrillLynch240, NumeroDoDocumentoETipoDeServico) {
  struct Caso {
    const char* chave;
    int tipoCalc, categoria, benef;
    double dia;
    const char* esperado;
    // clang-format off
  } casos[] = {
      {"T000045", 11, 0, 0, 5, "TM05030000000045"},  // the guide's case
      {"F000001", 8, 111, 0, 6, "FI06030000000001"},
      {"F000001", 7, 0, 12, 6, "FC06031200000001"},
      {"F000001", 9, 0, 0, 6, "FC06030000000001"},
      {"F000001", 8, 0, 0, 6, "FA06030000000001"},
      {"F000001", 10, 0, 0, 6, "FL06030000000001"},
      {"P000001", 12, 0, 0, 6, "PP06030000000001"},
      {"F000001", 15, 0, 0, 6, "FG06030000000001"},
      {"F000001", 20, 0, 0, 6, "FD06030000000001"},
      {"F000001", 21, 0, 0, 6, "FF06030000000001"},
      {"F000001", 0, 0, 0, 6, "FO06030000000001"},
      {"F000001", 50, 0, 0, 6, "FM06030000000001"},
  };
  // clang-format on
  for (const Caso& c : casos) {
    TRegE r;
    r.ChaveFavorecido = c.chave;
    r.CodigoTipoCalc = c.tipoCalc;
    r.CategeSocial = static_cast<std::int16_t>(c.categoria);
    r.CodigoBenef = static_cast<std::int16_t>(c.benef);
    r.DataPgto = pl::EncodeDate(2026, 3, static_cast<int>(c.dia));
    EXPECT_EQ(TmoxOExportAmericaMerrillLynch240::NumeroDocumento(r), c.esperado);
  }
  EXPECT_EQ(TmoxOExportAmericaMerrillLynch240::PegarCodigoTipoPgto(0) +
                TmoxOExportAmericaMerrillLynch240::PegarCodigoTipoPgto(30) +
                TmoxOExportAmericaMerrillLynch240::PegarCodigoTipoPgto(5),
            "983005");
  // A key too long for the document number is refused, with no file left.
  auto d = Dados(755);
  Favorecido(*d, "F123456789", 1, 10);
  TmoxOExportAmericaMerrillLynch240 e;
  const std::string msg = MensagemDe([&] { Gerar(e, *d); });
  EXPECT_NE(msg.find("NumeroDocumento"), std::string::npos) << msg;
  EXPECT_NE(msg.find("F123456789"), std::string::npos) << msg;
  EXPECT_EQ(ArquivosNaPasta(), 0);
}

TEST_F(AmericaMerrillLynch240, SemFavorecidoNaoGravaArquivoNemMensagem) {
  // No payee: no remittance, so no file and no notice.
  auto d = Dados(755);
  TmoxOExportAmericaMerrillLynch240 e;
  pl::SetEhCalcAutoFolha(true);
  EXPECT_EQ(Gerar(e, *d), "");
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
  EXPECT_TRUE(e.GetGerenteAviso().IsEmpty()) << e.GetGerenteAviso().ParaTexto();
}

// ---- BNP Paribas 240 ----

class BNPParibas240 : public LeiautesCredito8 {
 protected:
  std::string Gerar(TmoxOExportBNPParibas240& e, const TArqSal& d) {
    Parametros(e, pasta_);
    return e.GravarArquivo(d);
  }
  std::vector<std::string> Arquivo(TmoxOExportBNPParibas240& e, const TArqSal& d) {
    const std::string nome = Gerar(e, d);
    auto l = Linhas(pl::LerArquivo(nome));
    fs::remove(nome);
    return l;
  }
};

TEST_F(BNPParibas240, ArquivoIgualAoGoldenByteAByte) {
  auto d = DadosGolden(752);
  d->CodigoInstrucao = "05";
  TmoxOExportBNPParibas240 e;
  const std::string nome = Gerar(e, *d);
  EXPECT_EQ(nome, pasta_ + "/98765050320267.REM");
  const std::string bytes = pl::LerArquivo(nome);
  EXPECT_EQ(bytes, Golden("BNPParibas240.golden"));
  ConferirForma(bytes, 240);
  const auto l = Linhas(bytes);
  ConferirCampos(l, kCamposBNPParibas240, std::size(kCamposBNPParibas240));
}

// A batch wherever the code changes: "01", "05", "01" give three batches.
TEST_F(BNPParibas240, LotesPorMudancaDeCodigo) {
  auto d = Dados(752);
  Favorecidos(*d, {1, 2, 1});
  TmoxOExportBNPParibas240 e;
  const auto l = Arquivo(e, *d);
  EXPECT_EQ(Lotes(l, 74, 89), "0001:03 F000001 000004 | 0002:03 F000002 000004 | 0003:03 F000003 000004 | ");
  EXPECT_EQ(Campo(l[13], 1, 35), "75299999         000000000014000000");

  // Two batches of one payee each: "000004" in both trailers, "000010" in the file's.
  auto d2 = Dados(752);
  Favorecidos(*d2, {1, 2});
  const auto l2 = Arquivo(e, *d2);
  ASSERT_EQ(l2.size(), 10u);
  EXPECT_EQ(Campo(l2[4], 18, 23) + Campo(l2[8], 18, 23) + Campo(l2[9], 24, 29), "000004000004000010");
  EXPECT_EQ(Campo(l2[4], 4, 7) + Campo(l2[8], 4, 7), "00010002");
}

TEST_F(BNPParibas240, CamposDeTedEDocPorTipoDeConta) {
  struct Caso {
    int tipoConta;
    double valor;
    const char* esperado;  // clearing house, DOC purpose, TED purpose
    // clang-format off
  } casos[] = {
      {1, 20, "018|00|00010"}, {2, 10, "700|11|00000"}, {3, 20, "018|00|     "},
      {1, 10, "700|01|00000"}, {3, 10, "700|  |00000"}, {6, 30, "018|00|     "},
  };
  // clang-format on
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.esperado);
    auto d = Dados(752);
    d->ValorTransfEletronica = 20;
    Favorecido(*d, "F000001", c.tipoConta, c.valor);
    TmoxOExportBNPParibas240 e;
    leiautes_teste::PagosNoUltimoDiaDoc(*d);  // the threshold decides only while DOC existed
    const auto l = Arquivo(e, *d);
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(Campo(l[2], 18, 20) + "|" + Campo(l[2], 218, 219) + "|" + Campo(l[2], 220, 224), c.esperado);
    // The movement instruction of the account: "1707" is not a two-digit code.
    EXPECT_EQ(Campo(l[2], 16, 17), "00");
  }
}

TEST_F(BNPParibas240, SemFavorecidoNaoGravaArquivoNemMensagem) {
  // No payee: no remittance, so no file (not even an empty batch) and no notice.
  auto d = Dados(752);
  TmoxOExportBNPParibas240 e;
  EXPECT_EQ(Gerar(e, *d), "");
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
  EXPECT_TRUE(e.GetGerenteAviso().IsEmpty()) << e.GetGerenteAviso().ParaTexto();
}

// A payee without account type, or whose credit is neither TED nor DOC,
// is refused by name and no file is left.
TEST_F(BNPParibas240, FavorecidoSemCodigoRecusado) {
  struct Caso {
    int tipoConta;
    double valor;
    const char* mensagem;
    // clang-format off
  } casos[] = {
      {0, 10, "o favorecido F000002 (FAVORECIDO F000002) não tem tipo de conta"},
      {1, 0, "o crédito do favorecido F000002 (FAVORECIDO F000002) não é TED nem DOC"},
  };
  // clang-format on
  for (const Caso& c : casos) {
    auto d = Dados(752);
    Favorecidos(*d, {1});
    Favorecido(*d, "F000002", c.tipoConta, c.valor);
    TmoxOExportBNPParibas240 e;
    const std::string msg = MensagemDe([&] { Gerar(e, *d); });
    EXPECT_NE(msg.find(c.mensagem), std::string::npos) << msg;
    EXPECT_EQ(ArquivosNaPasta(), 0);
  }
  EXPECT_EQ(ObterOperacaoDocTed(*Dados(752), 10, 1, pl::EncodeDate(2024, 2, 1)), TnOperacaoDocTed::Doc);
}

// ---- JPMorgan 240 ----

class JPMorgan240 : public LeiautesCredito8 {
 protected:
  std::string Gerar(TmoxOExportJPMorgan240& e, const TArqSal& d) {
    Parametros(e, pasta_);
    return e.GravarArquivo(d, Estab<TnEnderecoJPMorgan240>());
  }
  std::vector<std::string> Arquivo(TmoxOExportJPMorgan240& e, const TArqSal& d) {
    const std::string nome = Gerar(e, d);
    auto l = Linhas(pl::LerArquivo(nome));
    fs::remove(nome);
    return l;
  }
};

TEST_F(JPMorgan240, ArquivoIgualAoGoldenByteAByte) {
  auto d = DadosGolden(376);
  TmoxOExportJPMorgan240 e;
  const std::string nome = Gerar(e, *d);
  EXPECT_EQ(nome, pasta_ + "/JPM12345678000195000007.REM");
  const std::string bytes = pl::LerArquivo(nome);
  EXPECT_EQ(bytes, Golden("JPMorgan240.golden"));
  ConferirForma(bytes, 240);
  const auto l = Linhas(bytes);
  ConferirCampos(l, kCamposJPMorgan240, std::size(kCamposJPMorgan240));
}

// Codes "01", "03", "01": batch "01" holds the first and the third payee,
// batch "03" the second; a current-account credit never goes under DOC.
TEST_F(JPMorgan240, LotesPorCodigoDeOperacao) {
  auto d = Dados(376);
  d->ValorTransfEletronica = 50;
  Favorecidos(*d, {1, 3, 1});
  TmoxOExportJPMorgan240 e;
  leiautes_teste::PagosNoUltimoDiaDoc(*d);  // the threshold decides only while DOC existed
  const auto l = Arquivo(e, *d);
  EXPECT_EQ(Lotes(l, 74, 93), "0001:01 F000001 F000003 000006 | 0002:03 F000002 000004 | ");
  EXPECT_EQ(Campo(l[2], 18, 20) + Campo(l[4], 18, 20) + Campo(l[8], 18, 20), "000000700");
  EXPECT_EQ(Campo(l[11], 18, 29), "000002000012");
}

TEST_F(JPMorgan240, InscricaoDataFixaERazao) {
  auto d = Dados(376);
  d->TipoInscr = 3;
  d->Razao = "   ";
  Favorecidos(*d, {1});
  pl::nConfig().SetValor("EhDataFixa", "1");
  TmoxOExportJPMorgan240 e;
  const std::string nome = Gerar(e, *d);
  EXPECT_EQ(nome, pasta_ + "/JPM00098765432100000007.REM");
  const auto l = Linhas(pl::LerArquivo(nome));
  EXPECT_EQ(Campo(l[0], 18, 32) + Campo(l[1], 18, 32), "100098765432100100098765432100");
  EXPECT_EQ(Campo(l[0], 158, 166), "000001087");
  EXPECT_EQ(Campo(l[3], 226, 240), "0000000        ");
  EXPECT_EQ(Campo(l[1], 143, 222),
            "AVENIDA PAULISTA              01000CONJ 5         SAO PAULO           01310100SP");
}

TEST_F(JPMorgan240, SemFavorecidoERecusas) {
  // No payee: no remittance, so no file (not even an empty batch) and no notice.
  auto d = Dados(376);
  TmoxOExportJPMorgan240 e;
  EXPECT_EQ(Gerar(e, *d), "");
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
  EXPECT_TRUE(e.GetGerenteAviso().IsEmpty());

  // Account type 0 is refused by name; an inscription too long for the file name too.
  Favorecidos(*d, {1});
  d->GetRegE(0).TipoConta = 0;
  std::string msg = MensagemDe([&] { Gerar(e, *d); });
  EXPECT_NE(msg.find("o favorecido F000001 (FAVORECIDO F000001) não tem tipo de conta"), std::string::npos)
      << msg;
  d->GetRegE(0).TipoConta = 1;
  d->InscrFederal = "123456789012345";
  msg = MensagemDe([&] { Gerar(e, *d); });
  EXPECT_NE(msg.find("não cabe em 14 dígitos do nome do arquivo"), std::string::npos) << msg;
  EXPECT_EQ(ArquivosNaPasta(), 0);
}

TEST(LeiautesCredito12, EscolhidosPorBanco) {
  EXPECT_NE(dynamic_cast<TmoxOExportAmericaMerrillLynch240*>(CriarExportadorSalario(755, 1).get()), nullptr);
  EXPECT_NE(dynamic_cast<TmoxOExportBNPParibas240*>(CriarExportadorSalario(752, 1).get()), nullptr);
  EXPECT_NE(dynamic_cast<TmoxOExportJPMorgan240*>(CriarExportadorSalario(376, 1).get()), nullptr);
}

}  // namespace
}  // namespace credito8
