#include "wagebase/salarypayment/nMoxOExportSantander400.h"

#include <stdexcept>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/files/GeneratorFile.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/salarypayment/Dadossalario.h"
#include "wagebase/salarypayment/Moxomascevento.h"
#include "wagebase/salarypayment/nMoxOEventosTotais.h"

using pl::TRecord;

namespace {

std::string Valor(double v) { return pl::FormatFloat("#,##0.00", v); }

// One run of the file: the payment data, the position in it and the totals.
struct Execucao {
  const TArqSal& dados;
  TmoxOExportSantander400& exp;
  TnMoxOEventosTotais& totais;
  TmoxOMascEvento masc;
  int indice = 0;
  int idxProv = 0, idxDesc = 0, idxDet = -1;
  int indiceEv = 0, totalizadorEv = 0, seq = 0, qtdeLinhas = 0;
  double totalDebito = 0, totalCredito = 0;

  const TRegE& Payee() const { return dados.GetRegE(indice); }
  std::string Quem() const {
    const TRegE& e = Payee();
    return "favorecido " + std::to_string(e.Codigo) + " (" + e.Nome + ")";
  }
  // A code, inscription or amount that does not fit its field is refused.
  void Exato(TRecord* r, const char* campo, const std::string& valor, const std::string& quem) const {
    pl::TColuna* c = r->FieldByName(campo);
    if (pl::Length(valor) > c->Width())
      throw pl::Exception("O valor '" + valor + "' do " + quem + " não cabe no campo " + campo +
                          " (tamanho " + std::to_string(c->Width()) + ") do registro '" + r->GetName() +
                          "'.");
    c->SetAsString(valor);
  }

  // The payee's own events (its kind of payment, company and contract).
  template <class F>
  void EventosDoPayee(F&& f) const {
    const TRegE& e = Payee();
    for (int i = 0; i < dados.TotalRegEv(); ++i) {
      const TRegEv& ev = dados.GetRegEv(i);
      if (ev.CodigoFuncContr == e.Codigo && ev.TipoExportacao == e.TipoExportacao &&
          ev.CodigoEmpresa == e.CodigoEmpresa)
        f(ev);
    }
  }
  // The payee's last event with that code (reference 0 when none); an event
  // of the contract's other payment in the run is not the payee's.
  const TRegEv* GetRegEv(int codigo) const {
    const TRegE& e = Payee();
    for (int i = dados.TotalRegEv() - 1; i >= 0; --i) {
      const TRegEv& ev = dados.GetRegEv(i);
      if (ev.CodigoFuncContr == e.Codigo && ev.CodigoEvento == codigo &&
          ev.TipoExportacao == e.TipoExportacao && ev.CodigoEmpresa == e.CodigoEmpresa)
        return &ev;
    }
    return nullptr;
  }

  void BuscarTotalizadorEventos() {
    if (totalizadorEv != 0 && indiceEv != 1) return;
    totalizadorEv = 0;
    for (const auto* l : {&totais.ListProv(), &totais.ListDesc()})
      for (const auto& ev : *l) totalizadorEv += 1 + static_cast<int>(ev->Detalhes.size());
  }
};

}  // namespace

TmoxOExportSantander400::TmoxOExportSantander400() = default;
TmoxOExportSantander400::~TmoxOExportSantander400() = default;

std::string TmoxOExportSantander400::TipoComprovante(int ACodigoTipoCalc, int ATipoExportacao) {
  switch (ACodigoTipoCalc) {
    case 1:
      return "E";
    case 7:
    case 9:
      return "I";
    case 8:
      return "J";
    case 10:
    case 12:
      return "R";
    case 15:
      return "S";
    case 20:
      return "A";
    case 21:
    case 23:
      return "B";
    case 50:
    case 52:
      return "G";
    case 0:
      return ATipoExportacao == 2 ? "G" : "";
    default:
      return "";
  }
}

std::string TmoxOExportSantander400::IdentificadorEvento(int ATipoLista) {
  if (ATipoLista == 1 || ATipoLista == 2) return "C";
  if (ATipoLista == 3) return "D";
  return {};
}

std::string TmoxOExportSantander400::NomeArquivo(const TArqSal& dados) const {
  const std::string inscr = pl::LimparStrToInteger(dados.InscrFederal);
  const std::string nome = pl::ModoTeste() ? inscr + ".txt" : inscr + "-" + ComDigitos(NSA, 3) + ".txt";
  return CaminhoArquivoLeiaute(PastaArq, nome);
}

void TmoxOExportSantander400::Executar() {
  TmoxOExportBase::Executar();
  // The layout is itself the payslip file: every run builds the entries.
  FEventoTotal = std::make_unique<TnMoxOEventosTotais>(toeTipoCodigo);
  FEventoTotal->TipoEvento = TipoEvento;
  FEventoTotal->DetPlanoSaude = DetPlanoSaude;
  FEventoTotal->CalcMediaSal =
      SalarioProf >= 0 && SalarioProf <= 3 ? static_cast<TnCalcMediaSal>(SalarioProf) : tncNaoCalcular;
  GetGerarSalario().GerarEventos = true;
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  if (!dados || dados->TotalRegE() <= 0) {
    GetGerenteAviso().AddAviso("Não há dados a exportar.");
    return;
  }
  try {
    const std::string caminho = GravarArquivo(*dados);
    GetGerenteAviso().AddConfirmacao("Arquivo gerado com sucesso: " + caminho);
  } catch (const pl::EAbort&) {
    throw;  // a stop asked for: not a failure of the file
  } catch (const std::exception& e) {
    GetGerenteAviso().AddErro(std::string("Houve problemas na geração do arquivo: ") + e.what());
  }
}

std::string TmoxOExportSantander400::GravarArquivo(const TArqSal& dados) {
  if (!FEventoTotal) {
    FEventoTotal = std::make_unique<TnMoxOEventosTotais>(toeTipoCodigo);
    FEventoTotal->TipoEvento = TipoEvento;
    FEventoTotal->DetPlanoSaude = DetPlanoSaude;
    FEventoTotal->CalcMediaSal =
        SalarioProf >= 0 && SalarioProf <= 3 ? static_cast<TnCalcMediaSal>(SalarioProf) : tncNaoCalcular;
  }
  // The walk's payslips of the period read at once, forgotten when the file is done.
  struct TEsquecer {
    TnMoxOEventosTotais& t;
    ~TEsquecer() { t.EsquecerPeriodo(); }
  } esquecer{*FEventoTotal};
  if (CodigoPerCalculo > 0) FEventoTotal->LerPeriodo(CodigoEmpresa, CodigoPerCalculo);
  Execucao x{dados, *this, *FEventoTotal, {}};
  x.masc.SetCodigoEmpresa(CodigoEmpresa);
  const std::string caminho = NomeArquivo(dados);

  pl::TGeneratorFile g;
  g.SetTratarTexto([](std::string_view t) { return TextoParaBanco(t); });

  const auto barra = caminho.find_last_of("/\\");
  g.SetPasta(caminho.substr(0, barra + 1));
  g.SetNomeArquivo(caminho.substr(barra + 1));
  g.SetSeparador("");

  auto nao = [](pl::TFilerFile*, TRecord*, bool& mais) { mais = false; };

  // Company header.
  TRecord* h = g.GetRecords().CreateRecord("1");
  h->CreateFieldToString("TIPO_REG", 1, '0');
  h->CreateFieldToString("TIPO_TRANS", 1, '1');
  h->CreateFieldToString("NUMEROCONVENIO", 20);
  h->CreateFieldToString("TIPOARQ", 1);
  h->CreateFieldToNumeric("NUMERO_VERSAO", 6);
  h->CreateFieldToNumeric("NUMERO_LOTE", 6);
  h->CreateFieldToString("NOME_EMPRESA", 47);
  h->CreateFieldToString("INSCR_FEDERAL", 14);
  h->CreateFieldToDate("DATAPGTO", "YYYYMM", 6);
  h->CreateFieldToString("DATAPGTO_LIVRE", 2);
  h->CreateFieldToDate("DATACREDITO", "YYYYMMDD", 8);
  h->CreateFieldToDate("DATADISPONIVEL", "YYYYMMDD", 8);
  h->CreateFieldToDate("DATAGERACAO", "YYYYMMDD", 8);
  h->CreateFieldToString("HORAGERACAO", 6);
  h->CreateFieldToNumeric("CODIGO_BANCO", 4);
  h->CreateFieldToNumeric("CODIGO_AGENCIA", 4);
  h->CreateFieldToNumeric("CC_EMPRESA", 12);
  h->CreateFieldToString("IND_TIPO_PGTO", 1);
  h->CreateFieldToString("LIVRE", 245);
  h->SetOnNeedData([&](pl::TFilerFile*, TRecord* r, bool&) {
    ++x.qtdeLinhas;
    const std::string quem = "cabeçalho da empresa";
    r->FieldByName("TIPO_REG")->SetAsString("0");
    r->FieldByName("TIPO_TRANS")->SetAsString("E");
    x.Exato(r, "NUMEROCONVENIO", dados.NumContrHolerit, quem);
    r->FieldByName("TIPOARQ")->SetAsString("T");
    r->FieldByName("NUMERO_VERSAO")->SetAsInteger(dados.NumeroSeqHolerit);
    r->FieldByName("NUMERO_LOTE")->SetAsInteger(dados.NumeroSeqHolerit);
    r->FieldByName("NOME_EMPRESA")->SetAsString(dados.NomeEmpresa);
    x.Exato(r, "INSCR_FEDERAL", dados.InscrFederal, quem);
    r->FieldByName("DATAPGTO")->SetAsDateTime(DataPgto);
    r->FieldByName("DATACREDITO")->SetAsDateTime(DataPgto);
    r->FieldByName("DATADISPONIVEL")->SetAsDateTime(DataDisponivel);
    r->FieldByName("DATAGERACAO")->SetAsDateTime(DataGerac);
    r->FieldByName("HORAGERACAO")
        ->SetAsString(pl::FormatDateTime("hhnnss", pl::ModoTeste() ? pl::EncodeTime(1, 1, 1, 0) : pl::Now()));
    r->FieldByName("CODIGO_BANCO")->SetAsInteger(dados.CodigoBanco);
    r->FieldByName("CODIGO_AGENCIA")->SetAsInteger(dados.AgenciaEmpresa);
    r->FieldByName("CC_EMPRESA")->SetAsString(dados.CodigoConta + dados.DigitoConta);
    r->FieldByName("IND_TIPO_PGTO")
        ->SetAsString(TipoComprovante(CodigoTipoCalc, dados.GetRegE(0).TipoExportacao));
  });
  h->SetOnNextRecord(nao);

  // Employee header.
  TRecord* f = h->GetRecords().CreateRecord("Tipo1");
  f->CreateFieldToString("TIPO_REG", 1, '1');
  f->CreateFieldToString("TIPO_CONVENIO", 20);
  f->CreateFieldToNumeric("MATRICULA_FUNC", 20);
  f->CreateFieldToString("CPF_FUNC", 11);
  f->CreateFieldToString("NOME_FUNC", 47);
  f->CreateFieldToNumeric("BANCO_FUNC", 4);
  f->CreateFieldToNumeric("AGENCIA_FUNC", 4);
  f->CreateFieldToNumeric("CONTA_FUNC", 12);
  f->CreateFieldToString("CABECALHO_DEBITO", 35);
  f->CreateFieldToString("CABECALHO_CREDITO", 35);
  f->CreateFieldToString("CABECALHO_LIQUIDO", 35);
  f->CreateFieldToString("BLOQUEIO_VISUALIZACAO", 1);
  f->CreateFieldToString("RESERVADO_13", 15);
  f->CreateFieldToNumeric("RESERVADO_14", 12);
  f->CreateFieldToString("CARGO_FUNC", 15);
  f->CreateFieldToString("RESERVADO_17", 133);
  f->SetOnNeedData([&](pl::TFilerFile*, TRecord* r, bool&) {
    x.seq = 0;
    const TRegE& e = x.Payee();
    r->FieldByName("TIPO_REG")->SetAsString("1");
    x.Exato(r, "TIPO_CONVENIO", dados.NumContrHolerit, x.Quem());
    r->FieldByName("MATRICULA_FUNC")->SetAsInteger(e.Codigo);
    const std::string cpf = std::to_string(e.CpfFunc);
    x.Exato(r, "CPF_FUNC", pl::Length(cpf) > 11 ? cpf : pl::PreencherEsquerda(cpf, 11, "0"), x.Quem());
    r->FieldByName("NOME_FUNC")->SetAsString(e.Nome);
    r->FieldByName("BANCO_FUNC")->SetAsInteger(e.CodigoBanco);
    r->FieldByName("AGENCIA_FUNC")->SetAsInteger(e.NumeroAgencia);
    r->FieldByName("CONTA_FUNC")->SetAsString(e.NumeroConta + e.DigitoConta);
    r->FieldByName("CABECALHO_DEBITO")->SetAsString("EVENTOS DE DEBITO");
    r->FieldByName("CABECALHO_CREDITO")->SetAsString("EVENTOS DE CREDITO");
    r->FieldByName("CABECALHO_LIQUIDO")->SetAsString("VALOR LIQUIDO");
    r->FieldByName("RESERVADO_14")->SetAsInteger(0);
    r->FieldByName("CARGO_FUNC")->SetAsString(e.DescrCargo);
    if (e.Origem == "C")
      x.totais.ProcessarCalculo(e.CodigoEmpresa, e.Codigo, e.CodigoPerCalculo);
    else
      x.totais.ProcessarFerias(e.CodigoEmpresa, e.Codigo, DataInicial, DataFinal, e.DataInicialFerias);
    x.idxProv = x.idxDesc = x.indiceEv = 0;
    x.idxDet = -1;
    x.totalizadorEv = 0;
    ++x.qtdeLinhas;
  });
  f->SetOnNextRecord([&](pl::TFilerFile*, TRecord*, bool& mais) {
    ++x.indice;
    mais = x.indice < dados.TotalRegE();
  });

  // Entry lines.
  TRecord* d = f->GetRecords().CreateRecord("Tipo2");
  d->CreateFieldToString("TIPO_REG", 1, '2');
  d->CreateFieldToNumeric("MATRICULA_FUNC", 20);
  d->CreateFieldToNumeric("SEQUENCIAL", 3);
  d->CreateFieldToNumeric("CODIGO_LANCAMENTO", 7);
  d->CreateFieldToString("LANCAMENTO", 23);
  d->CreateFieldToString("RESERVADO_06", 3);
  d->CreateFieldToNumeric("VALOR", 9, 2);
  d->CreateFieldToString("LANCAMENTO_INTERNET", 80);
  d->CreateFieldToString("TIPO_LCTO", 1);
  d->CreateFieldToString("REFERENCIA_LCTO", 9);
  d->CreateFieldToString("QUANTIDADE", 5);
  d->CreateFieldToString("RESERVADO_12", 1);
  d->CreateFieldToString("RESERVADO_BANCO", 8);
  d->CreateFieldToString("RESERVADO_BANCO1", 8);
  d->CreateFieldToString("RESERVADO_15", 222);
  d->SetOnNeedData([&](pl::TFilerFile*, TRecord* r, bool& pular) {
    const TnListaEventos* lista = nullptr;
    int* idx = nullptr;
    int tipoLista = 0;
    if (x.idxProv < static_cast<int>(x.totais.ListProv().size())) {
      lista = &x.totais.ListProv();
      idx = &x.idxProv;
      tipoLista = 1;
    } else if (x.idxDesc < static_cast<int>(x.totais.ListDesc().size())) {
      lista = &x.totais.ListDesc();
      idx = &x.idxDesc;
      tipoLista = 3;
    } else {
      pular = true;
      return;
    }
    const TnEvento& ev = *(*lista)[static_cast<std::size_t>(*idx)];
    const int codigo = ev.CodigoEvento;
    double valor = ev.ValorEvento;
    std::string descr = ev.DescrEvento;
    if (x.idxDet >= 0) {
      const TnEventoDet& det = *ev.Detalhes[static_cast<std::size_t>(x.idxDet)];
      valor = det.Valor;
      descr = det.Descricao;
    }
    if (!ev.Detalhes.empty() && x.idxDet < static_cast<int>(ev.Detalhes.size()) - 1) {
      ++x.idxDet;
    } else {
      x.idxDet = -1;
      ++*idx;
    }
    ++x.seq;
    ++x.qtdeLinhas;
    const TRegE& e = x.Payee();
    const std::string texto = pl::UpperCase(pl::LimparAcentuacao(descr));
    r->FieldByName("TIPO_REG")->SetAsString("2");
    r->FieldByName("MATRICULA_FUNC")->SetAsInteger(e.Codigo);
    r->FieldByName("SEQUENCIAL")->SetAsInteger(x.seq);
    r->FieldByName("CODIGO_LANCAMENTO")->SetAsInteger(codigo);
    r->FieldByName("LANCAMENTO")->SetAsString(texto);
    r->FieldByName("VALOR")->SetAsFloat(valor);
    r->FieldByName("LANCAMENTO_INTERNET")
        ->SetAsString(pl::LeftStr(texto, r->FieldByName("LANCAMENTO")->Width()));
    r->FieldByName("TIPO_LCTO")->SetAsString(IdentificadorEvento(tipoLista));
    // Unit of the reference: what follows the first blank, "%" or "hs".
    std::string ref = x.masc.GetReferEventEx(e.CodigoEmpresa, e.Codigo, codigo, valor, true);
    const auto b = ref.find(' ');
    const std::string unidade = pl::Trim(b == std::string::npos ? ref : ref.substr(b));
    r->FieldByName("REFERENCIA_LCTO")
        ->SetAsString(unidade == "%" || unidade == "hs" ? pl::UpperCase(unidade) : std::string());
    const TRegEv* rev = x.GetRegEv(codigo);
    const std::string qtd = rev ? x.masc.GetReferEventEx(e.CodigoEmpresa, rev->CodigoFuncContr,
                                                         rev->CodigoEvento, rev->ReferEvento, true)
                                : x.masc.GetReferEventEx(e.CodigoEmpresa, e.Codigo, codigo, 0, true);
    r->FieldByName("QUANTIDADE")
        ->SetAsString(pl::PreencherEsquerda(pl::LimparStrToInteger(qtd, "0"), 5, "0"));
    r->FieldByName("RESERVADO_BANCO")->SetAsString("00010101");
    r->FieldByName("RESERVADO_BANCO1")->SetAsString("00010101");
  });
  d->SetOnNextRecord([&](pl::TFilerFile*, TRecord*, bool& mais) {
    ++x.indiceEv;
    x.BuscarTotalizadorEventos();
    mais = x.indiceEv < x.totalizadorEv;
  });

  // Employee trailer.
  TRecord* t = f->GetRecords().CreateRecord("TrailerFuncionario");
  t->CreateFieldToString("TIPO_REG", 1, '3');
  t->CreateFieldToNumeric("MATRICULA_FUNC", 20);
  t->CreateFieldToNumeric("TOTAL_DEBITO", 15, 2);
  t->CreateFieldToNumeric("TOTAL_CREDITO", 15, 2);
  t->CreateFieldToNumeric("TOTAL_LIQUIDO", 15, 2);
  t->CreateFieldToNumeric("TOTAL_LCTO", 10);
  t->CreateFieldToString("BASE_IRRF", 9, ' ', pl::taRightJustify);
  t->CreateFieldToString("VALOR_IRRF", 10, ' ', pl::taRightJustify);
  t->CreateFieldToString("RESERVADO_09", 9, ' ', pl::taRightJustify);
  t->CreateFieldToString("BASE_INSS", 9, ' ', pl::taRightJustify);
  t->CreateFieldToString("VALOR_INSS", 10, ' ', pl::taRightJustify);
  t->CreateFieldToString("BASE_FGTS", 9, ' ', pl::taRightJustify);
  t->CreateFieldToString("VALOR_FGTS", 10, ' ', pl::taRightJustify);
  t->CreateFieldToString("RESERVADO_10", 9, ' ', pl::taRightJustify);
  t->CreateFieldToString("DESCRICAO_FGTS", 9);
  t->CreateFieldToString("VALOR_FGTS_MES", 10, ' ', pl::taRightJustify);
  t->CreateFieldToString("RESERVADO", 230);
  t->SetOnNeedData([&](pl::TFilerFile*, TRecord* r, bool&) {
    const TRegE& e = x.Payee();
    double debito = 0, credito = 0, baseIRRF = 0, baseFGTS = 0, fgtsMes = 0, baseINSS = 0;
    x.EventosDoPayee([&](const TRegEv& ev) {
      if (ev.TipoEvento == 3) debito += ev.ValorEvento;
      if (ev.TipoEvento == 1 || ev.TipoEvento == 2) credito += ev.ValorEvento;
      const std::string estrut = ev.CodigoEstrut.substr(0, 8);
      for (const char* s :
           {"98.03.01", "98.03.03", "98.03.02", "98.03.04", "98.03.05", "98.03.06", "98.03.08"})
        if (estrut == s) baseIRRF += ev.BaseEvento;
      if (ev.CodigoEstrut.compare(0, 5, "98.01") == 0) {
        baseFGTS += ev.BaseEvento;
        fgtsMes += ev.ValorEvento;
      }
      if (ev.CodigoEvento == 5041 || ev.CodigoEvento == 5042 || ev.CodigoEvento == 5043)
        baseINSS += ev.ValorEvento;
    });
    if (credito - debito < 0)
      throw pl::Exception("O líquido do " + x.Quem() + " é negativo (" + Valor(credito - debito) +
                          "): o registro 'TrailerFuncionario' não tem sinal.");
    x.totalDebito += debito;
    x.totalCredito += credito;
    r->FieldByName("TIPO_REG")->SetAsString("3");
    r->FieldByName("MATRICULA_FUNC")->SetAsInteger(e.Codigo);
    r->FieldByName("TOTAL_DEBITO")->SetAsFloat(debito);
    r->FieldByName("TOTAL_CREDITO")->SetAsFloat(credito);
    r->FieldByName("TOTAL_LIQUIDO")->SetAsFloat(credito - debito);
    r->FieldByName("TOTAL_LCTO")->SetAsInteger(x.seq);
    r->FieldByName("BASE_IRRF")->SetAsString("BASE IRRF");
    x.Exato(r, "VALOR_IRRF", Valor(baseIRRF), x.Quem());
    r->FieldByName("BASE_INSS")->SetAsString("BASE INSS");
    x.Exato(r, "VALOR_INSS", Valor(baseINSS), x.Quem());
    r->FieldByName("BASE_FGTS")->SetAsString("BASE FGTS");
    x.Exato(r, "VALOR_FGTS", Valor(baseFGTS), x.Quem());
    r->FieldByName("DESCRICAO_FGTS")->SetAsString("FGTS MES");
    x.Exato(r, "VALOR_FGTS_MES", Valor(fgtsMes), x.Quem());
    ++x.qtdeLinhas;
  });
  t->SetOnNextRecord(nao);

  // Company trailer.
  TRecord* z = h->GetRecords().CreateRecord("Tipo9");
  z->CreateFieldToString("TIPO_REG", 1, '9');
  z->CreateFieldToString("NUMEROCONVENIO", 20);
  z->CreateFieldToString("INCR_FEDERAL", 14);
  z->CreateFieldToNumeric("TOTAL_DEBITO", 15, 2);
  z->CreateFieldToNumeric("TOTAL_CREDITO", 15, 2);
  z->CreateFieldToNumeric("TOTAL_LIQUIDO", 15, 2);
  z->CreateFieldToNumeric("QTD_REG", 10);
  z->CreateFieldToString("RESERVADO", 310);
  z->SetOnNeedData([&](pl::TFilerFile*, TRecord* r, bool&) {
    ++x.qtdeLinhas;
    const std::string quem = "trailer da empresa";
    r->FieldByName("TIPO_REG")->SetAsString("9");
    x.Exato(r, "NUMEROCONVENIO", dados.NumContrHolerit, quem);
    x.Exato(r, "INCR_FEDERAL", dados.InscrFederal, quem);
    r->FieldByName("TOTAL_DEBITO")->SetAsFloat(x.totalDebito);
    r->FieldByName("TOTAL_CREDITO")->SetAsFloat(x.totalCredito);
    r->FieldByName("TOTAL_LIQUIDO")->SetAsFloat(x.totalCredito - x.totalDebito);
    r->FieldByName("QTD_REG")->SetAsInteger(x.qtdeLinhas);
  });
  z->SetOnNextRecord(nao);

  ExecutarGeradorLeiaute(g, "Santander 400");
  return caminho;
}
