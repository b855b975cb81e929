#include "wagebase/banklayouts/nmoxOExportCooperativa240.h"

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/Febraban240.h"
#include "wagebase/banklayouts/LeiauteCredito.h"
#include "wagebase/salarypayment/nmoxUtilsExportSal.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;

// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{4, 7, K::Literal, "Lote", "0000"},
       {8, 8, K::Literal, "TipoRegistro", "0"},
       {33, 52, K::Texto, "Convenio"},
       {71, 71, K::Texto, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {164, 166, K::Codigo, "VersaoLeiaute"},
       {167, 171, K::Literal, "Densidade", "01600"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{10, 11, K::Codigo, "TipoServico"},
       {12, 13, K::Codigo, "CodigoOperacao"},
       {14, 16, K::Codigo, "VersaoLote"},
       {33, 52, K::Texto, "Convenio"},
       {71, 71, K::Texto, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {223, 224, K::Codigo, "Indicativo"},
       {225, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{14, 14, K::Literal, "Segmento", "A"},
       {15, 15, K::Literal, "TipoMovimento", "0"},
       {16, 17, K::Literal, "CodigoInstrucao", "00"},
       {18, 20, K::Codigo, "CodigoCamara"},
       {42, 42, K::Texto, "DigitoConta"},
       {43, 43, K::Brancos, "Brancos"},
       {74, 93, K::Codigo, "NumeroDocumento"},
       {155, 162, K::Zeros, "DataReal"},
       {178, 217, K::Brancos, "Informacao2"},
       {218, 219, K::Codigo, "FinalidadeDoc"},
       {220, 224, K::Codigo, "FinalidadeTed"},
       {225, 229, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoB() {
  static const TnRegistroLeiaute r = febraban240::SegmentoB(
      {{128, 135, K::Codigo, "DataPgto"},
       {136, 210, K::Zeros, "Valores"},
       {226, 226, K::Literal, "Aviso", "0"},
       {227, 232, K::Codigo, "Razao6"},
       {233, 240, K::Codigo, "Razao8"}});
  return r;
}

const TnRegistroLeiaute& TrailerLote() {
  static const TnRegistroLeiaute r = febraban240::TrailerLote();
  return r;
}

const TnRegistroLeiaute& TrailerArquivo() {
  static const TnRegistroLeiaute r = febraban240::TrailerArquivo(
      {{4, 7, K::Literal, "Lote", "9999"},
       {8, 8, K::Literal, "TipoRegistro", "9"}});
  return r;
}
// clang-format on

// The agreement filled with "0" on the right to `n` characters, never cut.
std::string ConvenioNome(const std::string& convenio, int n) {
  return Length(convenio) >= n ? convenio : PreencherDireita(convenio, n, "0");
}

std::string SemAcentos(const std::string& s) { return ExcluiAcentosFuncao(s, false); }

// The batch's service (FEBRABAN G025): the salaries' ('30') for a payee of
// the paying bank and for a salary by DOC or TED to another one, as the
// other FEBRABAN writers say it; a third party's or a contract of kind 11 or
// 12 paid in another bank is a suppliers' payment ('20').
std::string Servico(const TRegE& r, const TArqSal& dados, bool umLote) {
  if (umLote || r.CodigoBanco == dados.CodigoBanco) return "30";
  TnmoxUtilsExportSal u;
  u.TipoExportacao = r.TipoExportacao;
  u.IdCliEmp = r.ChaveFavorecido;
  u.TipoContr = r.TipoContr;
  return u.PegarTipoServico();
}

}  // namespace

std::string TmoxOExportCooperativa240::PegarMes(TDateTime data) {
  const int mes = MonthOf(data);
  if (mes == 10) return "O";
  if (mes == 11) return "N";
  if (mes == 12) return "D";
  return std::to_string(mes);
}

std::string TmoxOExportCooperativa240::CodigoOperacao(const TRegE& r, double valorTransfEletronica) {
  switch (r.TipoConta) {
    case 1:
      return "01";
    case 2:
      return "05";
    case 3:
      return r.ValorEvento >= valorTransfEletronica ? "41" : "03";
    case 6:
      return "02";
    default:
      return "00";
  }
}

std::string TmoxOExportCooperativa240::NomeArquivo(const TArqSal& dados) const {
  const std::string dia = FormatDateTime("dd", dados.DataGerac);
  const std::string& convenio = dados.NumeroContrato;
  std::string nome;
  if (ModoTeste())
    nome = ConvenioNome(convenio, 3) + dia + PegarMes(dados.DataGerac) + ".REM";
  else if (Length(convenio) >= 4)
    nome = ConvenioNome(convenio, 4) + dia + "00.REM";
  else
    nome = ConvenioNome(convenio, 3) + dia + PegarMes(dados.DataGerac) + "00.REM";
  return CaminhoArquivoLeiaute(PastaArq, nome);
}

TnEnderecoCooperativa240 TmoxOExportCooperativa240::LerEnderecoEstab() const {
  return LerEnderecoEstabelecimento(CodigoEmpresa, CodigoEstab, false);
}

void TmoxOExportCooperativa240::Executar() {
  TmoxOExportBase::Executar();
  // A payee whose account type has no operation code here (a salary or an
  // electronic account: the layout's table gives them none, and FEBRABAN's
  // G029 has no form 00) stays out, named, instead of heading a batch the
  // bank refuses whole.
  if (!Diferencas().UmLote)
    GetGerarSalario().FormaDoLeiaute = [](const TRegE& r) { return CodigoOperacao(r, 0); };
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados, LerEnderecoEstab());
}

std::string TmoxOExportCooperativa240::GravarArquivo(const TArqSal& dados,
                                                     const TnEnderecoCooperativa240& estab) {
  // A remittance without a payee is no remittance: no file (the screen says so).
  if (dados.TotalRegE() == 0) return {};
  const TnDiferencasCooperativa240& dif = Diferencas();
  const int banco = dif.CodigoBancoFixo ? dif.CodigoBancoFixo : dados.CodigoBanco;

  // Address block of the batch headers, without accents; a postal code
  // without digits is refused rather than written as a made-up one.
  const std::string cep = Trim(LimparStrToInteger(estab.Cep));
  if (cep.empty())
    throw Exception("Leiaute " + std::string(dif.Leiaute) + ": o CEP do estabelecimento " +
                    std::to_string(CodigoEstab) + " da empresa " + std::to_string(CodigoEmpresa) +
                    " não tem dígitos (Header de lote, posições 213 a 220). Arquivo não gerado.");
  const std::string logradouro = SemAcentos(estab.DescrTipoLograd + " " + estab.Endereco);

  const int tipoInscricao = TnmoxUtilsExportSal::PegarTipoInscricao(dados.TipoInscr);
  const std::string numeroInscricao = dados.TipoInscr == 3 ? dados.InscrFederalSocio : dados.InscrFederal;
  const bool razaoVazia = Trim(dados.Razao).empty();

  TnArquivoLeiaute arq(dif.Leiaute, NomeArquivo(dados), kTamanho, true);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(HeaderArquivo());
    l.Num("CodigoBanco", banco)
        .Num("TipoInscricao", tipoInscricao)
        .Num("NumeroInscricao", numeroInscricao)
        .Txt("Convenio", dados.NumeroContrato)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Txt("DigitoAgencia", DigitoOuBranco(dados.DigitoAgencia))
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", DigitoOuBranco(dados.DigitoConta))
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Txt("NomeBanco", dif.NomeBanco)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", dif.HoraSemModoTeste ? HoraAtual() : HoraGeracaoArquivo())
        .Num("NumeroSeqArq", dif.NsaDataFixa && nConfig().GetEhDataFixa() ? 1 : dados.NumeroSeqArq)
        .Txt("VersaoLeiaute", dif.VersaoArquivo);
    arq.Gravar(l);
  }

  std::string loteAnterior;  // service and operation of the open batch
  bool loteAberto = false;
  int lote = 0, registrosLote = 0, ordinal = 0;
  auto fecharLote = [&] {
    arq.SetFavorecido("");
    auto l = arq.Linha(TrailerLote());
    l.Num("CodigoBanco", banco)
        .Num("Lote", lote)
        .Num("QtdRegistros", registrosLote + 2)
        .Centavos("SomaValores", arq.CentavosLote());
    arq.Gravar(l);
    arq.ZerarLote();
    registrosLote = 0;
    ordinal = 0;
  };

  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    arq.SetFavorecido(r.ChaveFavorecido);
    const std::string operacao = dif.UmLote ? "30" : CodigoOperacao(r, dados.LimiarTed(r));
    const std::string servico = Servico(r, dados, dif.UmLote);
    if (servico + operacao != loteAnterior) {
      if (loteAberto) fecharLote();
      arq.SetFavorecido(r.ChaveFavorecido);
      loteAberto = true;
      ++lote;
      loteAnterior = servico + operacao;
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", banco)
          .Num("Lote", lote)
          .Txt("TipoServico", servico)
          .Txt("CodigoOperacao", operacao)
          .Txt("VersaoLote", dif.VersaoLote)
          .Num("TipoInscricao", tipoInscricao)
          .Num("NumeroInscricao", numeroInscricao)
          .Txt("Convenio", dados.NumeroContrato)
          .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Txt("DigitoAgencia", DigitoOuBranco(dados.DigitoAgencia))
          .Num("CodigoConta", dados.CodigoConta)
          .Txt("DigitoConta", DigitoOuBranco(dados.DigitoConta))
          .Txt("NomeEmpresa", dados.NomeEmpresa)
          .Txt("Logradouro", logradouro)
          .Txt("NumeroEndereco", SemAcentos(estab.Numero))
          .Txt("Complemento", SemAcentos(estab.Complemento))
          .Txt("Cidade", SemAcentos(estab.NomeMunic))
          .Txt("Cep", cep)
          .Txt("Estado", SemAcentos(estab.SiglaEstado))
          .Txt("Indicativo", dif.Lote223Brancos ? "" : "01");
      arq.Gravar(l);
    }

    const bool f = r.ChaveFavorecido.rfind("F", 0) == 0;
    std::string camara = "000", doc, ted;
    if (!dif.CamaraZeros) camara = operacao == "03" ? "700" : operacao == "41" ? "018" : "000";
    if (!dif.SemFinalidades) {
      if (operacao == "03" && f) doc = "06";
      if (operacao == "41") ted = f ? "00004" : "00101";
    }
    ++registrosLote;
    ++ordinal;
    {
      auto l = arq.Linha(SegmentoA());
      l.Num("CodigoBanco", banco)
          .Num("Lote", lote)
          .Num("Sequencia", dif.SequenciaPorFavorecido ? ordinal : registrosLote)
          .Txt("CodigoCamara", camara)
          .Num("BancoFavorecido", r.CodigoBanco)
          .Num("NumeroAgencia", r.NumeroAgencia)
          .Txt("DigitoAgencia", DigitoOuBranco(r.DigitoAgencia))
          .Num("NumeroConta", r.NumeroConta)
          .Txt("DigitoConta", DigitoOuBranco(r.DigitoConta))
          .Txt("Nome", r.Nome)
          .Txt("NumeroDocumento", dif.DocumentoChave
                                      ? r.ChaveFavorecido
                                      : TnmoxUtilsExportSal::ObterNumDocAtribuidoParaEmpresa(dados, i, false))
          .Data("DataPgto", r.DataPgto)
          .Valor("ValorEvento", r.ValorEvento)
          .Txt("FinalidadeDoc", doc)
          .Txt("FinalidadeTed", ted);
      arq.Gravar(l);
    }
    ++registrosLote;
    {
      auto l = arq.Linha(SegmentoB());
      l.Num("CodigoBanco", banco)
          .Num("Lote", lote)
          .Num("Sequencia", dif.SequenciaPorFavorecido ? ordinal : registrosLote)
          .Num("CpfFunc", r.CpfFunc)
          .Txt("Endereco", r.Logradouro + " " + r.Endereco)
          .Txt("NumeroEnder", r.NumeroEnder)
          .Txt("ComplEnder", r.ComplEnder)
          .Txt("Bairro", r.Bairro)
          .Txt("NomeMunic", r.NomeMunic)
          .Num("CEP", r.CEP)
          .Txt("SiglaEstado", r.SiglaEstado)
          .Txt("DataPgto", dif.DataPgtoZeros ? std::string("00000000") : FormatDateTime("ddmmyyyy", DataPgto))
          .Txt("Razao6", razaoVazia ? "" : "000000")
          .Txt("Razao8", razaoVazia ? "" : "00000000");
      arq.Gravar(l);
    }
  }
  if (loteAberto) fecharLote();

  arq.SetFavorecido("");
  {
    auto l = arq.Linha(TrailerArquivo());
    l.Num("CodigoBanco", banco).Num("QtdLotes", lote).Num("QtdRegistros", arq.LinhasGravadas() + 1);
    if (dif.SemFimDeLinhaNoFim)
      arq.GravarUltimaSemFimDeLinha(l);
    else
      arq.Gravar(l);
  }
  arq.Concluir();
  if (dif.AvisarSempre) {
    GetGerenteAviso().AddTituloMensagem("Arquivo gerado com sucesso", 5);
    GetGerenteAviso().AddConfirmacao(arq.Caminho());
  } else {
    AvisarArquivoGerado(GetGerenteAviso(), dados.TotalRegE() > 0, arq.Caminho());
  }
  return arq.Caminho();
}

// clang-format off
// Leiaute, banco fixo, nome do banco, hora sem modo de teste, NSA de data fixa,
// versão do arquivo, um lote, versão do lote, 223-224 brancos, câmara zeros,
// documento = chave, sem finalidades, sequência por favorecido, data B zeros,
// sem CR LF no fim, avisar sempre.
const TnDiferencasCooperativa240& TmoxOExportCresol240::Diferencas() const {
  static const TnDiferencasCooperativa240 d{"Cresol 240", 0, "CRESOL", false, false, "103", false, "046",
                                            false, false, false, false, false, false, false, false};
  return d;
}
const TnDiferencasCooperativa240& TmoxOExportServicoop240::Diferencas() const {
  static const TnDiferencasCooperativa240 d{"Servicoop 240", 0, "SERVICOOP", false, false, "103", false, "046",
                                            false, false, false, false, true, true, true, true};
  return d;
}
const TnDiferencasCooperativa240& TmoxOExportViacred240::Diferencas() const {
  static const TnDiferencasCooperativa240 d{"Viacred 240", 85, "COOP DE CREDITO VALE DO ITAJAI", false, false,
                                            "088", true, "045", false, true, false, true, false, true, false,
                                            false};
  return d;
}
const TnDiferencasCooperativa240& TmoxOExportSicredi240SemLinha::Diferencas() const {
  static const TnDiferencasCooperativa240 d{"Sicredi 240", 0, "SICREDI", true, true, "082", false, "042",
                                            true, true, true, true, false, true, true, false};
  return d;
}
const TnDiferencasCooperativa240& TmoxOExportBTGPactual240::Diferencas() const {
  static const TnDiferencasCooperativa240 d{"BTG Pactual 240", 0, "BANCO PACTUAL", false, false, "103", false,
                                            "046", false, false, false, false, false, false, false, false};
  return d;
}
// clang-format on
