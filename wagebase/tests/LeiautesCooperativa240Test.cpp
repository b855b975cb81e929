// The cooperative and small-bank 240-position salary credit files: Cresol,
// Servicoop, Viacred, Sicredi without the final line end and BTG Pactual.
#include "LeiautesCooperativa240Campos.h"
#include "LeiautesDoc.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/banklayouts/nmoxOExportCooperativa240.h"

namespace credito8 {
namespace {

class Cooperativa240 : public LeiautesCredito8 {
 protected:
  static TnEnderecoCooperativa240 Estab() {
    TnEnderecoCooperativa240 e;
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
  std::string Gerar(TmoxOExportCooperativa240& e, const TArqSal& d,
                    const TnEnderecoCooperativa240& estab = Estab()) {
    e.PastaArq = pasta_;
    e.CodigoEmpresa = 12;
    e.CodigoEstab = 1;
    e.DataPgto = pl::EncodeDate(2026, 3, 7);
    return e.GravarArquivo(d, estab);
  }
  std::vector<std::string> Arquivo(TmoxOExportCooperativa240& e, const TArqSal& d) {
    const std::string nome = Gerar(e, d);
    auto l = Linhas(pl::LerArquivo(nome));
    fs::remove(nome);
    return l;
  }
  // Batch header codes ("numero:servico/operacao") and the records of each batch.
  static std::string Lotes(const std::vector<std::string>& l) {
    std::string r;
    for (const std::string& x : l) {
      if (x[7] == '1') r += Campo(x, 4, 7) + ":" + Campo(x, 10, 11) + "/" + Campo(x, 12, 13);
      if (x[7] == '3') r += " " + Campo(x, 9, 14);
      if (x[7] == '5') r += " " + Campo(x, 18, 23) + " | ";
    }
    return r;
  }
  static std::unique_ptr<TArqSal> DadosGolden(int banco) {
    auto d = Dados(banco);
    d->Razao = "1";
    d->ValorTransfEletronica = 4999.99;
    TRegE& a = Favorecido(*d, "F000123", 1, 1000.125);
    a.CodigoBanco = banco;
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
};

struct Classe {
  const char* nome;
  int banco;
  std::unique_ptr<TmoxOExportCooperativa240> (*criar)();
  const char* golden;
  std::size_t linhas;
  bool semFimDeLinha;
};
template <class T>
std::unique_ptr<TmoxOExportCooperativa240> Criar() {
  return std::make_unique<T>();
}
const Classe kClasses[] = {
    {"Cresol", 133, Criar<TmoxOExportCresol240>, "Cresol240.golden", 14, false},
    {"Servicoop", 190, Criar<TmoxOExportServicoop240>, "Servicoop240.golden", 14, true},
    {"Viacred", 85, Criar<TmoxOExportViacred240>, "Viacred240.golden", 10, false},
    {"Sicredi", 748, Criar<TmoxOExportSicredi240SemLinha>, "Sicredi240SemLinha.golden", 14, true},
    {"BTGPactual", 208, Criar<TmoxOExportBTGPactual240>, "BTGPactual240.golden", 14, false},
};

TEST_F(Cooperativa240, ArquivosIguaisAosGoldenByteAByte) {
  for (const Classe& c : kClasses) {
    SCOPED_TRACE(c.nome);
    auto e = c.criar();
    auto d = DadosGolden(c.banco);
    const std::string nome = Gerar(*e, *d);
    EXPECT_EQ(nome, pasta_ + "/CONV123053.REM");
    const std::string bytes = pl::LerArquivo(nome);
    EXPECT_EQ(bytes, Golden(c.golden));
    // Every line 240 characters and CR LF; the last one without it where the bank says so.
    ASSERT_EQ(bytes.size(), c.linhas * 242 - (c.semFimDeLinha ? 2 : 0));
    EXPECT_EQ(bytes.substr(bytes.size() - 2) == "\r\n", !c.semFimDeLinha);
    for (std::size_t i = 240; i + 2 <= bytes.size(); i += 242) EXPECT_EQ(bytes.substr(i, 2), "\r\n") << i;
    const std::vector<std::string> l = Linhas(bytes);
    ASSERT_EQ(l.size(), c.linhas);
    for (const std::string& x : l) EXPECT_EQ(x.size(), 240u);
    if (std::string(c.nome) == "Cresol")
      ConferirCampos(l, kCamposCooperativa240, std::size(kCamposCooperativa240));
    fs::remove(nome);
  }
}

// A new batch wherever the operation code changes; a code that comes back
// opens another batch.
TEST_F(Cooperativa240, LotesPorMudancaDeOperacao) {
  auto d = Dados(133);
  d->ValorTransfEletronica = 50;
  Favorecidos(*d, {1, 1, 3, 3, 1});  // 10.00 each
  d->GetRegE(3).ValorEvento = 50;    // equal to the threshold
  TmoxOExportCresol240 e;
  leiautes_teste::PagosNoUltimoDiaDoc(*d);  // the threshold decides only while DOC existed
  auto l = Arquivo(e, *d);
  // Salaries, in another bank too, in the salaries' service (G025 '30').
  EXPECT_EQ(Lotes(l),
            "0001:30/01 00001A 00002B 00003A 00004B 000006 | 0002:30/03 00001A 00002B 000004 | "
            "0003:30/41 00001A 00002B 000004 | 0004:30/01 00001A 00002B 000004 | ");
  EXPECT_EQ(Campo(l.back(), 18, 29), "000004000020");

  // Servicoop numbers both segments of a payee alike; Viacred has one batch.
  TmoxOExportServicoop240 s;
  EXPECT_EQ(Lotes(Arquivo(s, *d)).substr(0, 46), "0001:30/01 00001A 00001B 00002A 00002B 000006 ");
  TmoxOExportViacred240 v;
  l = Arquivo(v, *d);
  EXPECT_EQ(Lotes(l),
            "0001:30/30 00001A 00002B 00003A 00004B 00005A 00006B 00007A 00008B 00009A 00010B 000012 | ");
  for (const std::string& x : l) EXPECT_EQ(Campo(x, 1, 3), "085");

  // Account types 2, 4, 5 and 6.
  auto d2 = Dados(133);
  Favorecidos(*d2, {2, 4, 5, 6});
  d2->GetRegE(0).CodigoBanco = 133;
  d2->GetRegE(1).CodigoBanco = 133;
  EXPECT_EQ(Lotes(Arquivo(e, *d2)),
            "0001:30/05 00001A 00002B 000004 | 0002:30/00 00001A 00002B 00003A 00004B 000006 | "
            "0003:30/02 00001A 00002B 000004 | ");
}

// A salary or an alimony by TED to another bank goes in the salaries'
// service ('30', FEBRABAN G025), as in the other FEBRABAN writers; a third
// party and a contract of kind 11 in the suppliers' ('20'), each in a batch
// of its own. Read back by the batch headers' service and form (G025, G029)
// and the salary and alimony TED purposes of the segments A.
TEST_F(Cooperativa240, SalarioPorTedNoServicoDeSalarios) {
  for (const Classe& c : kClasses) {
    if (std::string(c.nome) == "Viacred") continue;  // one salary batch of its own (30/30)
    SCOPED_TRACE(c.nome);
    auto d = Dados(c.banco);
    d->ValorTransfEletronica = 100;
    Favorecido(*d, "F000001", 3, 500);
    Favorecido(*d, "P000001", 3, 500).CodigoBenef = 1;
    Favorecido(*d, "F000002", 3, 500).TipoContr = 11;
    Favorecido(*d, "T000001", 3, 500);
    Favorecido(*d, "F000003", 1, 500).CodigoBanco = c.banco;
    auto e = c.criar();
    const auto l = Arquivo(*e, *d);
    std::string lotes, finalidades;
    for (const std::string& x : l) {
      if (x[7] == '1') lotes += (lotes.empty() ? "" : " ") + Campo(x, 10, 11) + "/" + Campo(x, 12, 13) + ":";
      if (x[7] == '3' && x[13] == 'A') {
        lotes += "A";
        finalidades += Campo(x, 220, 224) + "|";
      }
    }
    EXPECT_EQ(lotes, "30/41:AA 20/41:AA 30/01:A");
    if (std::string(c.nome) != "Sicredi") {  // Sicredi writes no purpose
      EXPECT_EQ(finalidades.substr(0, 12), "00004|00101|");
    }
  }
}

TEST_F(Cooperativa240, CamaraEFinalidadesDocTed) {
  struct Caso {
    const char* chave;
    int tipoConta;
    double valor;
    const char* esperado;  // 18-20, 218-224
  } casos[] = {
      {"F000001", 3, 10, "700|06     "},  {"P000001", 3, 10, "700|       "},
      {"F000001", 3, 100, "018|  00004"}, {"P000001", 3, 100, "018|  00101"},
      {"T000001", 3, 100, "018|  00101"}, {"F000001", 4, 100, "000|       "},
      {"F000001", 5, 100, "000|       "}, {"F000001", 1, 100, "000|       "},
  };
  for (const Caso& c : casos) {
    auto d = Dados(133);
    d->ValorTransfEletronica = 100;
    Favorecido(*d, c.chave, c.tipoConta, c.valor);
    TmoxOExportCresol240 e;
    leiautes_teste::PagosNoUltimoDiaDoc(*d);  // the threshold decides only while DOC existed
    const auto l = Arquivo(e, *d);
    SCOPED_TRACE(std::string(c.chave) + " " + std::to_string(c.tipoConta) + " " + std::to_string(c.valor));
    EXPECT_EQ(Campo(l[2], 18, 20) + "|" + Campo(l[2], 218, 224), c.esperado);
    // Viacred and Sicredi write neither.
    TmoxOExportSicredi240SemLinha s;
    const auto ls = Arquivo(s, *d);
    EXPECT_EQ(Campo(ls[2], 18, 20) + "|" + Campo(ls[2], 218, 224), "000|       ");
  }
}

TEST_F(Cooperativa240, NomeDoArquivoPeloConvenio) {
  struct Caso {
    const char* convenio;
    bool teste;
    const char* esperado;
  } casos[] = {
      {"12", false, "12005O00.REM"}, {"1234", false, "12340500.REM"}, {"123456", false, "1234560500.REM"},
      {"12", true, "12005O.REM"},    {"", false, "00005O00.REM"},     {"123", false, "12305O00.REM"},
  };
  for (const Caso& c : casos) {
    pl::SetModoTeste(c.teste);
    auto d = Dados(133);
    d->NumeroContrato = c.convenio;
    d->DataGerac = pl::EncodeDate(2026, 10, 5);
    TmoxOExportCresol240 e;
    e.PastaArq = pasta_;
    EXPECT_EQ(e.NomeArquivo(*d), pasta_ + "/" + c.esperado) << c.convenio;
  }
  EXPECT_EQ(TmoxOExportCooperativa240::PegarMes(pl::EncodeDate(2026, 1, 31)) +
                TmoxOExportCooperativa240::PegarMes(pl::EncodeDate(2026, 9, 1)) +
                TmoxOExportCooperativa240::PegarMes(pl::EncodeDate(2026, 11, 1)) +
                TmoxOExportCooperativa240::PegarMes(pl::EncodeDate(2026, 12, 1)),
            "19ND");
}

TEST_F(Cooperativa240, SemFavorecidoEAvisos) {
  for (const Classe& c : kClasses) {
    SCOPED_TRACE(c.nome);
    auto e = c.criar();
    auto d = Dados(c.banco);
    // No payee: no remittance, so no file and no notice (Servicoop too).
    EXPECT_EQ(Gerar(*e, *d), "");
    EXPECT_TRUE(std::filesystem::is_empty(pasta_));
    EXPECT_TRUE(e->GetGerenteAviso().IsEmpty()) << e->GetGerenteAviso().ParaTexto();
  }
  pl::SetEhCalcAutoFolha(true);
  auto d = Dados(190);
  TmoxOExportServicoop240 s;
  Favorecidos(*d, {1});
  Arquivo(s, *d);
  EXPECT_NE(s.GetGerenteAviso().ParaTexto().find("Arquivo gerado com sucesso"), std::string::npos);
  TmoxOExportCresol240 c;
  Arquivo(c, *d);
  EXPECT_EQ(c.GetGerenteAviso().ParaTexto().find("sucesso"), std::string::npos);
  EXPECT_EQ(c.GetGerenteAviso().TotalAvisos(), 1);
}

// The batch amount is the sum of the cents written in its segments A.
TEST_F(Cooperativa240, TotalDoLoteSomaDosCentavosGravados) {
  auto d = Dados(133);
  Favorecido(*d, "F000001", 1, 0.125);
  Favorecido(*d, "F000002", 1, 0.125);
  TmoxOExportBTGPactual240 e;
  const auto l = Arquivo(e, *d);
  EXPECT_EQ(Campo(l[2], 120, 134) + Campo(l[4], 120, 134), "000000000000012000000000000012");
  EXPECT_EQ(Campo(l[6], 18, 41), "000006000000000000000024");
}

TEST_F(Cooperativa240, InscricaoRazaoEDiferencasDoCabecalho) {
  auto d = Dados(748);
  d->TipoInscr = 3;
  d->Razao = "   ";
  Favorecidos(*d, {1});
  pl::nConfig().SetValor("EhDataFixa", "1");
  TmoxOExportSicredi240SemLinha s;
  auto l = Arquivo(s, *d);
  EXPECT_EQ(Campo(l[0], 18, 32) + Campo(l[1], 18, 32), "100098765432100100098765432100");
  EXPECT_EQ(Campo(l[3], 227, 240), std::string(14, ' '));
  EXPECT_EQ(Campo(l[0], 152, 166),
            "102030"
            "000001"
            "082");
  EXPECT_EQ(Campo(l[1], 14, 16) + Campo(l[1], 223, 224), "042  ");
  EXPECT_EQ(Campo(l[2], 74, 93), "F000001             ");
  pl::nConfig().LimparValores();
  TmoxOExportCresol240 c;
  l = Arquivo(c, *d);
  EXPECT_EQ(Campo(l[0], 152, 166),
            "010101"
            "000007"
            "103");
}

TEST_F(Cooperativa240, CepDoEstabelecimentoSemDigitosRecusado) {
  auto d = Dados(133);
  Favorecidos(*d, {1});
  TnEnderecoCooperativa240 estab = Estab();
  estab.Cep = "--";
  TmoxOExportCresol240 e;
  const std::string msg = MensagemDe([&] { Gerar(e, *d, estab); });
  EXPECT_NE(msg.find("o CEP do estabelecimento 1 da empresa 12 não tem dígitos"), std::string::npos) << msg;
  EXPECT_EQ(ArquivosNaPasta(), 0);
  estab.Cep = "123456789";
  EXPECT_NE(MensagemDe([&] { Gerar(e, *d, estab); }).find("213 a 220"), std::string::npos);
  EXPECT_EQ(ArquivosNaPasta(), 0);
}

TEST_F(Cooperativa240, EscolhidosPorBancoELeiaute) {
  EXPECT_NE(dynamic_cast<TmoxOExportCresol240*>(CriarExportadorSalario(133, 133240).get()), nullptr);
  EXPECT_NE(dynamic_cast<TmoxOExportServicoop240*>(CriarExportadorSalario(190, 5).get()), nullptr);
  EXPECT_NE(dynamic_cast<TmoxOExportViacred240*>(CriarExportadorSalario(85, 30085).get()), nullptr);
  EXPECT_NE(dynamic_cast<TmoxOExportSicredi240SemLinha*>(CriarExportadorSalario(748, 20748).get()), nullptr);
  EXPECT_NE(dynamic_cast<TmoxOExportBTGPactual240*>(CriarExportadorSalario(208, 1).get()), nullptr);
}

}  // namespace
}  // namespace credito8
