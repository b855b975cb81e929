#include "wagebase/banklayouts/nmoxOExportSantander.h"

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/Febraban240.h"
#include "wagebase/salarypayment/nmoxUtilsExportSal.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "Santander CNAB-240";

// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{33, 52, K::Texto, "NumeroContrato"},
       {58, 58, K::Literal, "DigitoAgencia", "0"},
       {71, 71, K::Texto, "DigitoConta"},
       {72, 72, K::Brancos, "DigitoAgenciaConta"},
       {158, 163, K::Numero, "NumeroSeqArq"},
       {164, 171, K::Literal, "VersaoDensidade", "02001600"},
       {172, 179, K::Data, "DataPgto", "ddmmyyyy"},
       {180, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{8, 11, K::Literal, "OperacaoServico", "1C30"},
       {14, 16, K::Literal, "VersaoLote", "020"},
       {33, 52, K::Texto, "NumeroContrato"},
       {58, 58, K::Literal, "DigitoAgencia", "0"},
       {71, 71, K::Texto, "DigitoConta"},
       {72, 72, K::Brancos, "DigitoAgenciaConta"},
       {103, 172, K::Brancos, "Brancos"},
       {173, 177, K::Zeros, "Zeros"},
       {178, 212, K::Brancos, "Brancos"},
       {213, 217, K::Zeros, "Zeros"},
       {218, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{14, 15, K::Literal, "Segmento", "A0"},
       {16, 17, K::Literal, "CodigoInstrucao", "00"},
       {18, 20, K::Codigo, "CodigoCamara"},
       {74, 93, K::Codigo, "NumeroDocumento"},
       {135, 154, K::Zeros, "NossoNumero"},
       {163, 177, K::Valor, "ValorReal"},
       {178, 211, K::Zeros, "Zeros"},
       {212, 219, K::Brancos, "Brancos"},
       {220, 224, K::Codigo, "FinalidadeTed"},
       {225, 229, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoB() {
  static const TnRegistroLeiaute r = febraban240::SegmentoB(
      {{126, 127, K::Codigo, "SiglaEstado"},
       {151, 214, K::Zeros, "Zeros"},
       {215, 225, K::Brancos, "Brancos"},
       {226, 230, K::Zeros, "Zeros"},
       {231, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerLote() {
  static const TnRegistroLeiaute r = febraban240::TrailerLote(
      {{24, 41, K::Numero, "SomaValores"},
       {60, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerArquivo() {
  static const TnRegistroLeiaute r = febraban240::TrailerArquivo();
  return r;
}
// clang-format on

// The first character of the company's account digit, "0" when empty.
std::string DigitoOuZero(const std::string& s) { return s.empty() ? std::string("0") : Copy(s, 1, 1); }

// Form of posting of an account type (credit in checking account, savings,
// DOC/TED, salary card) and the clearing house of that form: a credit at
// another bank goes by TED (018); one in the bank's own accounts through
// none (000).
std::string FormaDaConta(int tipoConta) {
  TnmoxUtilsExportSal codigos;
  codigos.TipoConta = tipoConta;
  return codigos.PegarCodigoOper();
}
std::string CamaraDaForma(const std::string& forma) { return forma == "03" ? "018" : "000"; }

// The first character of the payee's agency digit, a blank when it has none.
std::string DigitoAgenciaFavorecido(const std::string& s) { return s.empty() ? std::string(" ") : s; }

}  // namespace

std::string TmoxOExportSantander::NomeArquivo() const {
  return CaminhoArquivoLeiaute(PastaArq,
                               "SANTANDER" + ComDigitos(CodigoEmpresa, 4) + "." + ComDigitos(CodigoEstab, 4));
}

void TmoxOExportSantander::Executar() {
  TmoxOExportBase::Executar();
  // The bank knows the company by the agreement's convênio.
  GetGerarSalario().ExigirConvenio = true;
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportSantander::GravarArquivo(const TArqSal& dados) {
  // A remittance without a payee is no remittance: no file (the screen says so).
  if (dados.TotalRegE() == 0) return {};
  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  const std::string digitoConta = DigitoOuZero(dados.DigitoConta);

  {
    auto l = arq.Linha(HeaderArquivo());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("TipoInscricao", dados.TipoInscr)
        .Num("NumeroInscricao", dados.InscrFederal)
        .Txt("NumeroContrato", dados.NumeroContrato)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", digitoConta)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Txt("NomeBanco", dados.CodigoBanco == 353 ? "SANTANDER BRASIL" : "SANTANDER MERIDIONAL")
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", ModoTeste() ? EncodeTime(1, 1, 1) : HoraAtual())
        .Num("NumeroSeqArq", dados.NumeroSeqArq)
        .Data("DataPgto", DataPgto);
    arq.Gravar(l);
  }

  // Whether a batch is open is kept apart from its account type: a payee
  // without account type still opens (and later closes) a batch of its own.
  bool loteAberto = false;
  int tipoContaLote = 0, lote = 0, lotes = 0, registrosLote = 0;
  auto fecharLote = [&] {
    arq.SetFavorecido("");
    auto l = arq.Linha(TrailerLote());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("Lote", lote)
        .Num("QtdRegistros", registrosLote + 2)  // with its header and trailer
        .Num("SomaValores", arq.CentavosLote());
    arq.Gravar(l);
    arq.ZerarLote();
    registrosLote = 0;
  };

  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    if (!loteAberto || r.TipoConta != tipoContaLote) {
      if (loteAberto) fecharLote();
      loteAberto = true;
      tipoContaLote = r.TipoConta;
      ++lotes;
      ++lote;
      arq.SetFavorecido(r.ChaveFavorecido);
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", lote)
          .Txt("FormaLancamento", FormaDaConta(r.TipoConta))
          .Num("TipoInscricao", dados.TipoInscr)
          .Num("NumeroInscricao", dados.InscrFederal)
          .Txt("NumeroContrato", dados.NumeroContrato)
          .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Num("CodigoConta", dados.CodigoConta)
          .Txt("DigitoConta", digitoConta)
          .Txt("NomeEmpresa", dados.NomeEmpresa);
      arq.Gravar(l);
    }
    arq.SetFavorecido(r.ChaveFavorecido);
    {
      ++registrosLote;
      auto l = arq.Linha(SegmentoA());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", lote)
          .Num("Sequencia", registrosLote)
          .Txt("CodigoCamara", CamaraDaForma(FormaDaConta(r.TipoConta)))
          .Num("BancoFavorecido", r.CodigoBanco)
          .Num("NumeroAgencia", r.NumeroAgencia)
          .Txt("DigitoAgencia", DigitoAgenciaFavorecido(r.DigitoAgencia))
          .Num("NumeroConta", r.NumeroConta)
          .Txt("DigitoConta", r.DigitoConta)
          .Txt("Nome", r.Nome)
          .Txt("NumeroDocumento", TnmoxUtilsExportSal::ObterNumDocAtribuidoParaEmpresa(dados, i, false))
          .Data("DataPgto", r.DataPgto)
          .Valor("ValorEvento", r.ValorEvento)
          .Data("DataReal", r.DataPgto)
          .Valor("ValorReal", r.ValorEvento)
          // A TED carries its purpose (P011): 00004 salaries, 00101 alimony.
          .Txt("FinalidadeTed", FormaDaConta(r.TipoConta) == "03" ? (r.Tipo == "P" ? "00101" : "00004") : "");
      arq.Gravar(l);
    }
    {
      ++registrosLote;
      auto l = arq.Linha(SegmentoB());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", lote)
          .Num("Sequencia", registrosLote)
          .Num("CpfFunc", r.CpfFunc)
          .Txt("Endereco", r.Logradouro + " " + r.Endereco)
          .Txt("NumeroEnder", r.NumeroEnder)
          .Txt("ComplEnder", r.ComplEnder)
          .Txt("Bairro", r.Bairro)
          .Txt("NomeMunic", r.NomeMunic)
          .Num("CEP", r.CEP)
          .Txt("SiglaEstado", r.SiglaEstado)
          .Data("DataPgto", r.DataPgto)
          .Valor("ValorEvento", r.ValorEvento);
      arq.Gravar(l);
    }
  }
  if (loteAberto) fecharLote();

  arq.SetFavorecido("");
  {
    auto l = arq.Linha(TrailerArquivo());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("QtdLotes", lotes)
        .Num("QtdRegistros", arq.LinhasGravadas() + 1);  // every record, this one included
    arq.Gravar(l);
  }
  arq.Concluir();
  AvisarArquivoGerado(GetGerenteAviso(), dados.TotalRegE() > 0, arq.Caminho());
  return arq.Caminho();
}
