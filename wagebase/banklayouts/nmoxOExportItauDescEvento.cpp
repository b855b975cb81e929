#include "wagebase/banklayouts/nmoxOExportItauDescEvento.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/Febraban240.h"
#include "wagebase/salarypayment/CargaHorariaContrato.h"
#include "wagebase/salarypayment/Moxomascevento.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;

// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{9, 14, K::Brancos, "Brancos"},
       {15, 17, K::Codigo, "VersaoLeiaute"},
       {33, 52, K::Brancos, "Brancos"},
       {58, 58, K::Brancos, "Brancos"},
       {71, 71, K::Brancos, "Brancos"},
       {72, 72, K::Texto, "DigitoConta"},
       {103, 132, K::Literal, "NomeBanco", "BANCO ITAU"},
       {158, 171, K::Zeros, "Zeros"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{10, 11, K::Codigo, "TipoServico"},
       {14, 16, K::Codigo, "VersaoLote"},
       {33, 36, K::Codigo, "CodigoInstrucao"},
       {37, 52, K::Brancos, "Brancos"},
       {58, 58, K::Brancos, "Brancos"},
       {71, 71, K::Brancos, "Brancos"},
       {72, 72, K::Texto, "DigitoConta"},
       {103, 104, K::Codigo, "CodigoHolerite"},
       {105, 142, K::Brancos, "Brancos"},
       {213, 220, K::Numero, "Cep"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{14, 14, K::Literal, "Segmento", "A"},
       {15, 17, K::Codigo, "TipoMovimento"},
       {29, 29, K::Brancos, "Brancos"},
       {42, 42, K::Brancos, "Brancos"},
       {43, 43, K::Texto, "DigitoConta"},
       {74, 93, K::Brancos, "Brancos"},
       {102, 104, K::Literal, "Moeda", "REA"},
       {155, 177, K::Zeros, "Zeros"},
       {178, 181, K::Codigo, "TipoPagamento"},
       {182, 195, K::Codigo, "FinalidadeHolerite"},
       {196, 197, K::Brancos, "Brancos"},
       {198, 203, K::Zeros, "Zeros"},
       {204, 217, K::Numero, "CpfFunc"},
       {218, 219, K::Codigo, "FinalidadeDoc"},
       {220, 224, K::Codigo, "FinalidadeTed"},
       {225, 229, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoD() {
  static const TnRegistroLeiaute r("Segmento D", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 7, K::Numero, "Lote"},
       {8, 8, K::Literal, "TipoRegistro", "3"},
       {9, 13, K::Numero, "Sequencia"},
       {14, 14, K::Literal, "Segmento", "D"},
       {15, 17, K::Brancos, "Brancos"},
       {18, 23, K::Data, "Competencia", "mmyyyy"},
       {24, 38, K::Texto, "DescrOrgan"},
       {39, 53, K::Codigo, "CodigoFuncContr"},
       {54, 83, K::Texto, "DescrCargo"},
       {84, 91, K::Codigo, "DataInicialGozo"},
       {92, 99, K::Codigo, "DataFinalGozo"},
       {100, 101, K::Numero, "DependIR"},
       {102, 103, K::Numero, "DependSalFam"},
       {104, 105, K::Numero, "CargaHoraSemanal"},
       {106, 120, K::Valor, "BaseINSS"},
       {121, 135, K::Valor, "ValorFGTS"},
       {136, 150, K::Valor, "Proventos"},
       {151, 165, K::Valor, "Descontos"},
       {166, 180, K::Valor, "Liquido"},
       {181, 195, K::Valor, "Salario"},
       {196, 210, K::Valor, "BaseIRRF"},
       {211, 225, K::Valor, "BaseFGTS"},
       {226, 227, K::Codigo, "DisponibilizacaoHolerite", {}, '0', true},
       {228, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoE() {
  static const TnRegistroLeiaute r("Segmento E", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 7, K::Numero, "Lote"},
       {8, 8, K::Literal, "TipoRegistro", "3"},
       {9, 13, K::Numero, "Sequencia"},
       {14, 14, K::Literal, "Segmento", "E"},
       {15, 17, K::Brancos, "Brancos"},
       {18, 18, K::Numero, "TipoLinha"},
       {19, 218, K::Codigo, "Itens"},
       {219, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoF() {
  static const TnRegistroLeiaute r("Segmento F", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 7, K::Numero, "Lote"},
       {8, 8, K::Literal, "TipoRegistro", "3"},
       {9, 13, K::Numero, "Sequencia"},
       {14, 14, K::Literal, "Segmento", "F"},
       {15, 17, K::Brancos, "Brancos"},
       {18, 65, K::Texto, "PeriodoAquisitivo"},
       {66, 113, K::Texto, "RetornoFerias"},
       {114, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerLote() {
  static const TnRegistroLeiaute r = febraban240::TrailerLote({{60, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerArquivo() {
  static const TnRegistroLeiaute r = febraban240::TrailerArquivo({{30, 240, K::Brancos, "Brancos"}});
  return r;
}
// clang-format on

std::string DataOuZeros(TDateTime d) {
  return d == 0 ? std::string("00000000") : FormatDateTime("ddmmyyyy", d);
}

// One 50-character entry of segment E: the text in 30 (cut to 29), 5 blanks
// and the value in cents in 15; an amount that does not fit is refused.
std::string EntradaRegE(const std::string& texto, double valor) {
  const std::int64_t centavos = CentavosDe(valor);
  const std::string digitos = std::to_string(centavos);
  if (centavos < 0 || digitos.size() > 15)
    throw Exception("Leiaute Itaú, Segmento E: o valor " + FormatFloat("0.00", valor) + " de \"" +
                    Trim(texto) + "\" não cabe em 15 posições sem sinal. Arquivo não gerado.");
  return PadRight(PadRight(texto, 29), 30) + std::string(5, ' ') + PreencherZeros(digitos, 15);
}

}  // namespace

int TmoxOExportItauDescEvento::PegarCodigoTipoCalc(int codigoEmpresa, int codigoPerCalculo) const {
  const Variant v = nDMSQLDataSet().PegarValorCampo(
      "PeriodoCalculo", "CodigoTipoCalc",
      "CodigoEmpresa = " + ValorParaSQL(Variant(codigoEmpresa)) +
          " and CodigoPerCalculo = " + ValorParaSQL(Variant(codigoPerCalculo)));
  return v.IsNull() ? 0 : v.AsInteger();
}

std::string TmoxOExportItauDescEvento::PegarFinalidade(int tipoCalc, const std::string& origem) {
  if (origem == "C") return tipoCalc == 20 || tipoCalc == 21 ? "HP03" : "HP01";
  if (origem == "F") return "HP02";
  return "";
}

std::string TmoxOExportItauDescEvento::CodigoTipoPagamento(const TRegE& r, bool comPensao) {
  if (r.CategeSocial == 901) return "HP11";
  switch (r.TipoExportacao) {
    case 1:
      switch (r.CodigoTipoCalc) {
        case 1:
          return comPensao && r.Tipo == "P" ? "HP10" : "HP01";
        case 8:
        case 12:
          return "HP06";
        case 20:
        case 21:
          return "HP03";
        default:
          return "";
      }
    case 2:
      return "HP02";
    case 3:
      return "HP07";
    default:
      return "";
  }
}

std::string TmoxOExportItauDescEvento::CodigoHoleriteLote(int tipoCalc, const std::string& gerarValor) {
  switch (tipoCalc) {
    case 0:
      return gerarValor == "2" ? "07" : "";
    case 1:
      return "01";
    case 7:
    case 9:
      return "03";
    case 8:
      return "02";
    case 10:
      return "05";
    case 15:
      return "10";
    case 20:
    case 21:
      return "04";
    default:
      return "";
  }
}

std::vector<std::string> TmoxOExportItauDescEvento::GerarRegE(const TnListaEventos& lista,
                                                              TmoxOMascEvento& mascara,
                                                              int codigoFuncContr) const {
  std::vector<std::string> entradas;
  for (const auto& ev : lista) {
    const std::string ref =
        Trim(mascara.GetReferEventEx(codigoFuncContr, ev->CodigoEvento, ev->ReferEvento, false));
    entradas.push_back(EntradaRegE(ref + "-" + Trim(LimparAcentuacao(ev->DescrEvento)),
                                   ev->Detalhes.empty() ? ev->ValorEvento : 0.0));
    for (const auto& det : ev->Detalhes)
      entradas.push_back(
          EntradaRegE(Trim(det->Referencia) + "-" + Trim(LimparAcentuacao(det->Descricao)), det->Valor));
  }
  std::vector<std::string> registros;
  for (std::size_t i = 0; i < entradas.size(); ++i) {
    if (i % 4 == 0) registros.emplace_back();
    registros.back() += entradas[i];
  }
  return registros;
}

std::string TmoxOExportItauDescEvento::TipoServicoFavorecido(const TRegE& r, const TArqSal&) const {
  if (r.Tipo == "T") return "20";
  // Itaú allows salaries (30) in a checking account, on a salary card and
  // by DOC or TED to another holder; a savings account only in the
  // suppliers' service (20). Alimony ("P") is one of the salaries' entries
  // (HP10), so its beneficiary goes with the salaries.
  return r.TipoConta == 1 || r.TipoConta == 3 || r.TipoConta == 4 ? "30" : "20";
}

std::string TmoxOExportItauDescEvento::FormaFavorecido(const TRegE& r, const TArqSal& dados) const {
  switch (r.TipoConta) {
    case 1:
      return "01";
    case 2:
      return "05";
    case 3:
      // Another bank: DOC ("03") only for a payment before 01/03/2024 under
      // the bank's TED threshold; TED ("41") from then on (DOC closed).
      return dados.LimiarTed(r) == 0 || dados.LimiarTed(r) > r.ValorEvento ? "03" : "41";
    case 4:
      return "60";
    case 5:
      return "01";  // an electronic account is credited as a checking account
    case 6:
      return "02";  // cheque for payment
    default:
      return "00";
  }
}

std::string TmoxOExportItauDescEvento::FinalidadeDocDoServico(const std::string& servico) {
  // Itaú's DOC purposes (its table 1 of DOC purposes): dividends, salaries,
  // suppliers.
  if (servico == "10") return "04";
  if (servico == "30") return "06";
  return "07";
}

std::string TmoxOExportItauDescEvento::FinalidadeTedDoServico(const std::string& servico) {
  // Itaú's note 26 (the central bank's codes): dividends, salaries, suppliers.
  if (servico == "10") return "00003";
  if (servico == "30") return "00004";
  return "00005";
}

std::vector<TnLoteCredito> TmoxOExportItauDescEvento::Lotes(const std::vector<std::string>& chaves) const {
  // A payee whose form code differs from the open batch's opens a batch of
  // its own, so a credit never goes out under another account type's form.
  std::vector<TnLoteCredito> lotes;
  for (std::size_t i = 0; i < chaves.size(); ++i) {
    if (lotes.empty() || lotes.back().Chave != chaves[i]) lotes.push_back({chaves[i], {}});
    lotes.back().Indices.push_back(static_cast<int>(i));
  }
  return lotes;
}

TDateTime TmoxOExportItauDescEvento::HoraCabecalho() const { return HoraGeracaoArquivo(); }

std::string TmoxOExportItauDescEvento::FinalidadeDoc(const std::string& servico, const std::string& forma,
                                                     const TRegE& r) const {
  // DOC "13": alimony in Itaú's table of DOC purposes.
  if (forma == "03") return r.Tipo == "P" ? "13" : FinalidadeDocDoServico(servico);
  // The employee's status only for a salary credited in an Itaú checking
  // account (service 30, form 01), as the layout allows it.
  return GerarHolerit && ComHolerite(servico, forma, r) ? "21" : "";
}

std::string TmoxOExportItauDescEvento::FinalidadeTed(const std::string& servico, const std::string& forma,
                                                     const TRegE& r) const {
  if (forma != "41") return "";
  // The central bank's purpose 00101, alimony.
  return r.Tipo == "P" ? "00101" : FinalidadeTedDoServico(servico);
}

bool TmoxOExportItauDescEvento::ComHolerite(const std::string& servico, const std::string& forma,
                                            const TRegE& r) {
  return servico == "30" && forma == "01" && r.Tipo == "F";
}

void TmoxOExportItauDescEvento::CarregarHolerite(TnMoxOEventosTotais& totais, const TRegE& r) {
  if (r.Origem == "C")
    totais.ProcessarCalculo(r.CodigoEmpresa, r.Codigo, r.CodigoPerCalculo);
  else
    totais.ProcessarFerias(r.CodigoEmpresa, r.Codigo, DataInicial, DataFinal, r.DataInicialFerias);
}

std::string TmoxOExportItauDescEvento::NomeArquivo(const TArqSal& dados) const {
  return CaminhoArquivoLeiaute(PastaArq, "ITAU" + FormatDateTime("ddmm", dados.DataGerac) + ".txt");
}

void TmoxOExportItauDescEvento::Executar() {
  TmoxOExportBase::Executar();
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

int TmoxOExportItauDescEvento::GravarHolerite(TnArquivoLeiaute& arq, const TArqSal& dados, const TRegE& r,
                                              TnMoxOEventosTotais& totais, int lote, int sequencia) {
  CarregarHolerite(totais, r);
  if (totais.ListProv().empty() && totais.ListDesc().empty()) return 0;
  {
    auto l = arq.Linha(SegmentoD());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("Lote", lote)
        .Num("Sequencia", sequencia)
        .Data("Competencia", r.Origem == "F" ? totais.DataInicialGozo : r.CompetCalculo)
        .Txt("DescrOrgan", r.DescrOrgan)
        .Txt("CodigoFuncContr", std::to_string(r.Codigo))
        .Txt("DescrCargo", r.DescrCargo)
        .Txt("DataInicialGozo", DataOuZeros(totais.DataInicialGozo))
        .Txt("DataFinalGozo", DataOuZeros(totais.DataFinalGozo))
        .Num("DependIR", totais.DependIR)
        .Num("DependSalFam", totais.DependSalFam)
        .Num("CargaHoraSemanal", PegarCargaHoraSemanal(r.CodigoEmpresa, r.Codigo, DataFinal))
        .Valor("BaseINSS", totais.BaseINSSTotal + totais.BaseINSS13)
        .Valor("ValorFGTS", totais.ValorFGTS)
        .Valor("Proventos", totais.ValorProvento + totais.ValorVantagen)
        .Valor("Descontos", totais.ValorDesconto)
        .Valor("Liquido", totais.ValorLiquido)
        .Valor("Salario", totais.TemFunc() ? totais.MapFunc().ValorSal->AsFloat() : 0.0)
        .Valor("BaseIRRF", totais.BaseIRRFNorm + totais.BaseIRRF13)
        .Valor("BaseFGTS", totais.BaseFGTSNorm + totais.BaseFGTS13)
        .Txt("DisponibilizacaoHolerite", Trim(dados.DisponibilizacaoHolerite));
    arq.Gravar(l);
  }
  int registros = 1;
  bool comEntradas = false;
  TmoxOMascEvento mascara;
  mascara.SetCodigoEmpresa(CodigoEmpresa);
  for (int tipo : {1, 2}) {
    for (const std::string& entradas :
         GerarRegE(tipo == 1 ? totais.ListProv() : totais.ListDesc(), mascara, r.Codigo)) {
      auto l = arq.Linha(SegmentoE());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", lote)
          .Num("Sequencia", sequencia)
          .Num("TipoLinha", tipo)
          .Txt("Itens", entradas);
      arq.Gravar(l);
      ++registros;
      comEntradas = true;
    }
  }
  if (r.Origem == "F" && comEntradas) {
    auto l = arq.Linha(SegmentoF());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("Lote", lote)
        .Num("Sequencia", sequencia)
        .Txt("PeriodoAquisitivo", "Período aquisitivo de " +
                                      FormatDateTime("dd/mm/yyyy", totais.DataIniPerAquis) + " a " +
                                      FormatDateTime("dd/mm/yyyy", totais.DataFinPerAquis))
        .Txt("RetornoFerias", "Retorno das Férias " + FormatDateTime("dd/mm/yyyy", totais.DataRetornoFer));
    arq.Gravar(l);
    ++registros;
  }
  return registros;
}

std::string TmoxOExportItauDescEvento::GravarArquivo(const TArqSal& dados) {
  // A remittance without a payee is no remittance: no file (the screen says so).
  if (dados.TotalRegE() == 0) return {};
  std::unique_ptr<TnMoxOEventosTotais> totais;
  if (GerarHolerit) {
    totais = std::make_unique<TnMoxOEventosTotais>(toeDescricao);
    totais->TipoEvento = TipoEvento;
    totais->CalcMediaSal = static_cast<TnCalcMediaSal>(SalarioProf);
    totais->DetPlanoSaude = DetPlanoSaude;
    // The walk's payslips of the period read at once, not contract by contract.
    if (CodigoPerCalculo > 0) totais->LerPeriodo(CodigoEmpresa, CodigoPerCalculo);
  }
  const int banco = dados.CodigoBanco;
  const int tipoInscricao = TipoInscricao(dados);
  const std::string numeroInscricao = NumeroInscricao(dados);
  const std::string versaoArquivo = dados.Razao == "081" ? "081" : GerarHolerit ? "080" : "060";
  const std::string versaoLote = dados.Razao == "081" || GerarHolerit ? "040" : "031";
  const bool comEndereco = dados.Razao == "081" || GerarHolerit;

  // Service type and form code of every payee, in the generator's order.
  std::vector<std::string> chaves, formas;
  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    formas.push_back(FormaFavorecido(r, dados));
    chaves.push_back(TipoServicoFavorecido(r, dados) + formas.back());
  }

  TnArquivoLeiaute arq(NomeLeiaute(), NomeArquivo(dados), kTamanho, true);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(HeaderArquivo());
    l.Num("CodigoBanco", banco)
        .Txt("VersaoLeiaute", versaoArquivo)
        .Num("TipoInscricao", tipoInscricao)
        .Num("NumeroInscricao", numeroInscricao)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", dados.DigitoConta)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", HoraCabecalho());
    arq.Gravar(l);
  }

  auto trailerLote = [&](int lote, int registros) {
    arq.SetFavorecido("");
    auto l = arq.Linha(TrailerLote());
    l.Num("CodigoBanco", banco)
        .Num("Lote", lote)
        .Num("QtdRegistros", registros + 2)
        .Centavos("SomaValores", arq.CentavosLote());
    arq.Gravar(l);
    arq.ZerarLote();
  };

  const std::vector<TnLoteCredito> lotes = Lotes(chaves);
  int lote = 0;
  for (const TnLoteCredito& grupo : lotes) {
    ++lote;
    const std::string tipoServico = grupo.Chave.substr(0, grupo.Chave.size() - 2);
    const std::string forma = grupo.Chave.substr(grupo.Chave.size() - 2);
    const int tipoCalc = GerarHolerit ? PegarCodigoTipoCalc(CodigoEmpresa, CodigoPerCalculo) : 0;
    arq.SetFavorecido(dados.GetRegE(grupo.Indices.front()).ChaveFavorecido);
    {
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", banco)
          .Num("Lote", lote)
          .Txt("TipoServico", tipoServico)
          .Txt("FormaLancamento", forma)
          .Txt("VersaoLote", versaoLote)
          .Num("TipoInscricao", tipoInscricao)
          .Num("NumeroInscricao", numeroInscricao)
          .Txt("CodigoInstrucao", dados.CodigoInstrucao == "1707" ? "1707" : "")
          .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Num("CodigoConta", dados.CodigoConta)
          .Txt("DigitoConta", dados.DigitoConta)
          .Txt("NomeEmpresa", dados.NomeEmpresa)
          .Txt("CodigoHolerite", GerarHolerit ? CodigoHoleriteLote(tipoCalc, dados.GerarValor) : "")
          .Txt("Logradouro", comEndereco ? dados.Logradouro : "")
          .Txt("NumeroEndereco", comEndereco ? dados.NumEnderEstab : "")
          .Txt("Complemento", comEndereco ? dados.ComplEnderEstab : "")
          .Txt("Cidade", comEndereco ? dados.NomeMunic : "")
          .Num("Cep", comEndereco ? LimparStrToInteger(dados.CepEnderEstab) : std::string())
          .Txt("Estado", comEndereco ? dados.SiglaEstado : "");
      arq.Gravar(l);
    }
    int sequencia = 0, registros = 0;
    for (int i : grupo.Indices) {
      const TRegE& r = dados.GetRegE(i);
      arq.SetFavorecido(r.ChaveFavorecido);
      ++sequencia;
      ++registros;
      {
        auto l = arq.Linha(SegmentoA());
        l.Num("CodigoBanco", banco)
            .Num("Lote", lote)
            .Num("Sequencia", sequencia)
            .Txt("TipoMovimento", dados.ValidaCpfFuncionario == "1" ? "001" : "000")
            .Num("BancoFavorecido", r.CodigoBanco)
            .Num("NumeroAgencia", r.NumeroAgencia)
            .Num("NumeroConta", r.NumeroConta)
            .Txt("DigitoConta", r.DigitoConta)
            .Txt("Nome", r.Nome)
            .Data("DataPgto", r.DataPgto)
            .Valor("ValorEvento", r.ValorEvento)
            .Txt("TipoPagamento",
                 dados.CodigoInstrucao == "1707" ? CodigoTipoPagamento(r, PensaoJud != nepSemPensao) : "")
            .Txt("FinalidadeHolerite", GerarHolerit ? PegarFinalidade(tipoCalc, r.Origem) : "")
            .Num("CpfFunc", r.CpfFunc)
            .Txt("FinalidadeDoc", FinalidadeDoc(tipoServico, formas[static_cast<std::size_t>(i)], r))
            .Txt("FinalidadeTed", FinalidadeTed(tipoServico, formas[static_cast<std::size_t>(i)], r));
        arq.Gravar(l);
      }
      // Itaú takes payslip segments only after an employee's salary credited
      // in one of its checking accounts (service 30, form 01).
      if (totais && (r.Origem == "C" || r.Origem == "F") &&
          ComHolerite(tipoServico, formas[static_cast<std::size_t>(i)], r))
        registros += GravarHolerite(arq, dados, r, *totais, lote, sequencia);
    }
    trailerLote(lote, registros);
  }
  // A file without payees still closes its (unopened) batch.
  if (lotes.empty()) trailerLote(0, 0);

  arq.SetFavorecido("");
  {
    auto l = arq.Linha(TrailerArquivo());
    l.Num("CodigoBanco", banco).Num("QtdLotes", lote).Num("QtdRegistros", arq.LinhasGravadas() + 1);
    arq.Gravar(l);
  }
  arq.Concluir();
  AvisarArquivoGerado(GetGerenteAviso(), dados.TotalRegE() > 0, arq.Caminho());
  return arq.Caminho();
}
