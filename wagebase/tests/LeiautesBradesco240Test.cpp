// Bradesco 240-position salary credit file.
#include "LeiautesBradesco240Campos.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/banklayouts/nmoxOExportBradesco240.h"
#include "wagebase/salarypayment/CodigoInstrucao.h"

namespace credito8 {
namespace {

class Bradesco240 : public LeiautesCredito8 {
 protected:
  std::string Gerar(const TArqSal& d) {
    e_ = std::make_unique<TmoxOExportBradesco240>();
    e_->PastaArq = pasta_;
    e_->CodigoEmpresa = 12;
    e_->CodigoEstab = 1;
    return e_->GravarArquivo(d);
  }
  std::vector<std::string> Arquivo(const TArqSal& d) {
    const std::string nome = Gerar(d);
    auto l = Linhas(pl::LerArquivo(nome));
    fs::remove(nome);
    return l;
  }
  static std::unique_ptr<TArqSal> DadosGolden() {
    auto d = Dados(237);
    d->Razao = "";
    d->CodigoInstrucao = "1707";
    TRegE& a = Favorecido(*d, "F000123", 1, 1000.125);
    a.Nome = "JOSÉ DA SILVA";
    TRegE& b = Favorecido(*d, "F000456", 2, 2000.125);
    b.CodigoBanco = 237;
    b.NumeroAgencia = 4321;
    b.DigitoAgencia = "";
    b.NumeroConta = "22222";
    b.DigitoConta = "";
    b.Nome = "MARIA OLIVEIRA";
    b.CpfFunc = 98765432100;
    // A beneficiary of the first employee's contract: never merged with him.
    TRegE& c = Favorecido(*d, "P000123", 1, 500.00);
    c.CodigoBenef = 1;
    c.CodigoBanco = 1;
    c.NumeroAgencia = 555;
    c.DigitoAgencia = "X";
    c.NumeroConta = "333333";
    c.DigitoConta = "9";
    c.Nome = "ANA SOUZA";
    c.CpfFunc = 11122233344;
    return d;
  }
  std::unique_ptr<TmoxOExportBradesco240> e_;
};

TEST_F(Bradesco240, ArquivoIgualAoGoldenByteAByteECampoACampo) {
  auto d = DadosGolden();
  const std::string nome = Gerar(*d);
  EXPECT_EQ(nome, pasta_ + "/Bradesco00120017.REM");
  const std::string bytes = pl::LerArquivo(nome);
  EXPECT_EQ(bytes, Golden("Bradesco240.golden"));
  ConferirForma(bytes, 240);
  EXPECT_NE(bytes.find("JOSE DA SILVA"), std::string::npos);  // ASCII: the accent off
  const std::vector<std::string> l = Linhas(bytes);
  ASSERT_EQ(l.size(), 12u);
  ConferirCampos(l, kCamposBradesco240, std::size(kCamposBradesco240));
  EXPECT_EQ(Campo(l[6], 24, 41), "000000000000150012");  // 100012 + 50000 written
  const std::string texto = e_->GetGerenteAviso().ParaTexto();
  EXPECT_NE(texto.find("Arquivo gerado com sucesso"), std::string::npos) << texto;
  EXPECT_NE(texto.find(nome), std::string::npos) << texto;
}

TEST_F(Bradesco240, CreditosDoMesmoFuncionarioSomadosNoRegistroQueCompletaOTotal) {
  auto d = Dados(237);
  Favorecido(*d, "F000001", 1, 1000.00);
  Favorecido(*d, "F000002", 1, 10.00);
  Favorecido(*d, "F000001", 1, 500.00);
  auto l = Arquivo(*d);
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(Campo(l[2], 74, 93).substr(10), "0000000002");
  EXPECT_EQ(Campo(l[4], 9, 13), "00003");
  EXPECT_EQ(Campo(l[4], 120, 134), "000000000150000");
  EXPECT_EQ(Campo(l[5], 136, 150), "000000000150000");
  EXPECT_EQ(Campo(l[6], 18, 41), "000006000000000000151000");
  EXPECT_EQ(Campo(l[7], 18, 29), "000001000008");

  // Another payment date, another account or a beneficiary of the same
  // contract: one credit each.
  struct Caso {
    const char* nome;
    void (*mudar)(TRegE&);
  } casos[] = {
      {"data", [](TRegE& r) { r.DataPgto += 1; }},
      {"conta", [](TRegE& r) { r.NumeroConta = "99999"; }},
      {"pensão", [](TRegE& r) {
         r.Tipo = "P";
         r.ChaveFavorecido = "P000001";
       }},
  };
  for (const Caso& c : casos) {
    auto d2 = Dados(237);
    Favorecido(*d2, "F000001", 1, 1000.00);
    c.mudar(Favorecido(*d2, "F000001", 1, 500.00));
    l = Arquivo(*d2);
    ASSERT_EQ(l.size(), 8u) << c.nome;
    EXPECT_EQ(Campo(l[2], 120, 134) + Campo(l[4], 120, 134), "000000000100000000000000050000") << c.nome;
  }
}

TEST_F(Bradesco240, CadaFavorecidoNoLoteDoSeuServicoEForma) {
  // Codes "01", "05", "01": the third payee joins the first batch.
  auto d = Dados(237);
  Favorecidos(*d, {1, 2, 1});
  auto l = Arquivo(*d);
  ASSERT_EQ(l.size(), 12u);
  EXPECT_EQ(Campo(l[1], 4, 13), "00011C3001");
  EXPECT_EQ(Campo(l[2], 84, 93) + Campo(l[4], 84, 93), "00000000010000000003");
  EXPECT_EQ(Campo(l[5], 9, 14), "00004B");
  EXPECT_EQ(Campo(l[7], 4, 13), "00021C3005");
  EXPECT_EQ(Campo(l[8], 84, 93), "0000000002");
  EXPECT_EQ(Campo(l[11], 18, 29), "000002000012");

  // Service type "20" (contract types 11 and 12, a third party's payment)
  // apart from "30" with the same form of posting.
  auto d2 = Dados(237);
  Favorecido(*d2, "F000001", 1, 10);
  Favorecido(*d2, "F000002", 1, 10).TipoContr = 11;
  Favorecido(*d2, "T000003", 1, 10);
  Favorecido(*d2, "F000004", 1, 10).TipoContr = 12;
  l = Arquivo(*d2);
  ASSERT_EQ(l.size(), 14u);
  EXPECT_EQ(Campo(l[1], 10, 13), "3001");
  EXPECT_EQ(Campo(l[2], 84, 93), "0000000001");
  EXPECT_EQ(Campo(l[5], 10, 13), "2001");
  EXPECT_EQ(Campo(l[6], 84, 93) + Campo(l[10], 84, 93), "00000000020000000004");
  EXPECT_EQ(Campo(l[8], 74, 93), "TM060300000000000003");
  EXPECT_EQ(Campo(l[12], 18, 23), "000008");
}

TEST_F(Bradesco240, DocAcimaDoLimiarViraTedEmLoteProprio) {
  struct Caso {
    double valor, limiar;
    const char* esperado;  // batch form + clearing house + 218-226 of segment A
  } casos[] = {
      {1000.00, 1000.00, "41018  00004CC"},
      {5000.00, 1000.00, "41018  00004CC"},
      {999.99, 1000.00, "0370006       "},
      {5000.00, 0, "0370006       "},
  };
  for (const Caso& c : casos) {
    auto d = Dados(237);
    d->ValorTransfEletronica = c.limiar;
    // The threshold decides only while DOC existed (up to 29/02/2024).
    Favorecido(*d, "F000001", 3, c.valor).DataPgto = pl::EncodeDate(2024, 2, 29);
    const auto l = Arquivo(*d);
    // A salary by DOC or TED is in the salaries' service (FEBRABAN G025 '30').
    EXPECT_EQ(Campo(l[1], 10, 11), "30") << c.valor;
    EXPECT_EQ(Campo(l[1], 12, 13) + Campo(l[2], 18, 20) + Campo(l[2], 218, 226), c.esperado) << c.valor;
  }
  auto d = Dados(237);
  d->ValorTransfEletronica = 1000;
  for (auto [chave, valor] : {std::pair{"F000001", 500.0}, {"F000002", 1500.0}, {"F000003", 600.0}})
    Favorecido(*d, chave, 3, valor).DataPgto = pl::EncodeDate(2024, 2, 29);
  const auto l = Arquivo(*d);
  ASSERT_EQ(l.size(), 12u);
  EXPECT_EQ(Campo(l[1], 12, 13) + Campo(l[7], 12, 13), "0341");
  EXPECT_EQ(Campo(l[8], 84, 93), "0000000002");
}

TEST_F(Bradesco240, Razao089ComInscricaoDeObraUsaOSocio) {
  struct Caso {
    const char* razao;
    int tipoInscr;
    const char* inscricao;  // 018-032 of both headers
    const char* versoes;    // file version, batch version, 223-224, 226 of segment B
  } casos[] = {
      {"089", 3, "100000098765432100", "089045010"},
      {"089", 2, "212345678000195", "089045010"},
      {"", 3, "312345678000195", "080040   "},
      {"045", 1, "112345678000195", "080040   "},
  };
  for (const Caso& c : casos) {
    auto d = Dados(237);
    d->Razao = c.razao;
    d->TipoInscr = c.tipoInscr;
    Favorecido(*d, "F000001", 1, 10);
    const auto l = Arquivo(*d);
    const std::string insc = std::string(c.inscricao);
    const std::string esperado = insc.size() == 18 ? "1" + insc.substr(4) : insc;
    EXPECT_EQ(Campo(l[0], 18, 32), esperado) << c.razao << " " << c.tipoInscr;
    EXPECT_EQ(Campo(l[1], 18, 32), esperado) << c.razao << " " << c.tipoInscr;
    EXPECT_EQ(Campo(l[0], 164, 166) + Campo(l[1], 14, 16) + Campo(l[1], 223, 224) + Campo(l[3], 226, 226),
              c.versoes)
        << c.razao;
  }
}

TEST_F(Bradesco240, HoraDoArquivoECodigoDeInstrucao) {
  auto d = Dados(237);
  d->CodigoInstrucao = "05";
  Favorecido(*d, "F000001", 1, 10);
  auto l = Arquivo(*d);
  EXPECT_EQ(Campo(l[0], 152, 157), "010101");
  EXPECT_EQ(Campo(l[2], 16, 17), "05");
  pl::SetModoTeste(false);
  d->CodigoInstrucao = "1707";
  l = Arquivo(*d);
  EXPECT_EQ(Campo(l[0], 152, 157), "102030");
  EXPECT_EQ(Campo(l[2], 16, 17), "00");

  struct Caso {
    const char* guardado;
    const char* codigo;
  } casos[] = {{"05", "05"}, {" 09 ", "09"}, {"1707", "00"}, {"", "00"}, {"5", "00"}, {"AB", "00"}};
  for (const Caso& c : casos) {
    TArqSal a;
    a.CodigoInstrucao = c.guardado;
    EXPECT_EQ(ObterCodigoInstrucao(a, 0), c.codigo) << c.guardado;
  }
  TArqSal a;
  EXPECT_EQ(MensagemDe([&] { ObterCodigoInstrucao(a, 2); }), "TRegA.ObterCodigoInstrucao: não disponível ainda");
}

TEST_F(Bradesco240, SemFavorecidoEArredondamento) {
  // No payee: no remittance, so no file and no notice.
  auto d = Dados(237);
  EXPECT_EQ(Gerar(*d), "");
  EXPECT_EQ(ArquivosNaPasta(), 0);
  EXPECT_TRUE(e_->GetGerenteAviso().IsEmpty());
  std::vector<std::string> l;

  Favorecido(*d, "F000001", 1, 0.125);
  Favorecido(*d, "F000002", 1, 0.125);
  Favorecido(*d, "F000003", 1, 1.005);
  l = Arquivo(*d);
  EXPECT_EQ(Campo(l[2], 120, 134) + Campo(l[3], 136, 150), "000000000000012000000000000012");
  EXPECT_EQ(Campo(l[6], 120, 134), "000000000000100");
  EXPECT_EQ(Campo(l[8], 24, 41), "000000000000000124");
}

TEST_F(Bradesco240, FalhaNoSegundoFavorecidoNaoDeixaArquivo) {
  const std::string anterior = pasta_ + "/Bradesco00120017.REM";
  pl::GravarConteudoEmArquivo(anterior, "remessa anterior");
  struct Caso {
    void (*mudar)(TRegE&);
    const char* trecho;
  } casos[] = {
      {[](TRegE& r) { r.NumeroConta = "1234567890123"; }, "Segmento A, posições 30 a 41 (NumeroConta), favorecido F000002"},
      {[](TRegE& r) { r.DigitoConta = "123"; }, "Segmento A, posições 42 a 43 (DigitoConta), favorecido F000002"},
      {[](TRegE& r) { r.CpfFunc = 123456789012345; }, "Segmento B, posições 19 a 32 (CpfFunc), favorecido F000002"},
  };
  for (const Caso& c : casos) {
    auto d = Dados(237);
    Favorecido(*d, "F000001", 1, 10);
    c.mudar(Favorecido(*d, "F000002", 1, 10));
    const std::string msg = MensagemDe([&] { Gerar(*d); });
    EXPECT_NE(msg.find(c.trecho), std::string::npos) << msg;
    EXPECT_EQ(pl::LerArquivo(anterior), "remessa anterior");
    EXPECT_EQ(ArquivosNaPasta(), 1);
    EXPECT_TRUE(e_->GetGerenteAviso().IsEmpty());
  }
}

TEST_F(Bradesco240, EscolhidoPorBancoELeiaute) {
  EXPECT_EQ(NomeClasseExportadorSalario(237, 20237), "TmoxOExportBradesco240");
  EXPECT_NE(dynamic_cast<TmoxOExportBradesco240*>(CriarExportadorSalario(237, 20237).get()), nullptr);
}

}  // namespace
}  // namespace credito8
