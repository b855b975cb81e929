#include "wagebase/salarypayment/nMoxOExportBradesco250.h"

#include <memory>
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

using pl::TRecord;

namespace {

// One run of the file: the payment data, the current payee and its counts.
struct Execucao {
  const TArqSal& dados;
  TmoxOMascEvento masc;
  int indice = 0;  // current payee
  int seq = 0;     // lines written in the file
  int seqTipo2 = 0, seqTipo3 = 0, seqTipo4 = 0;
  std::vector<int> eventos;  // the payee's own events, indexes into the event list
  std::size_t posEv = 0;
  double totalCredito = 0, totalDebito = 0;

  explicit Execucao(const TArqSal& d) : dados(d) {}

  const TRegE& Payee() const { return dados.GetRegE(indice); }
  const TRegEv& Evento() const { return dados.GetRegEv(eventos[posEv]); }
  std::string Quem() const {
    const TRegE& e = Payee();
    return "favorecido " + std::to_string(e.Codigo) + " (" + e.Nome + ")";
  }
  // The payee's own events (its kind of payment, company and contract) and
  // their credit and debit totals.
  void CarregarEventos() {
    const TRegE& e = Payee();
    eventos.clear();
    posEv = 0;
    totalCredito = totalDebito = 0;
    for (int i = 0; i < dados.TotalRegEv(); ++i) {
      const TRegEv& ev = dados.GetRegEv(i);
      if (ev.CodigoFuncContr != e.Codigo || ev.TipoExportacao != e.TipoExportacao ||
          ev.CodigoEmpresa != e.CodigoEmpresa)
        continue;
      eventos.push_back(i);
      if (ev.TipoEvento == 1 || ev.TipoEvento == 2) totalCredito += ev.ValorEvento;
      if (ev.TipoEvento == 3) totalDebito += ev.ValorEvento;
    }
  }
  // The payee's last event with that code; an empty one when none.
  TRegEv GetRegEv(int codigo) const {
    for (auto i = eventos.rbegin(); i != eventos.rend(); ++i)
      if (dados.GetRegEv(*i).CodigoEvento == codigo) return dados.GetRegEv(*i);
    return {};
  }
  // Sum of the base (or value) of the payee's events whose structure code,
  // cut to `qtd` characters, is one of `codigos`.
  double Total(std::initializer_list<std::string_view> codigos, int qtd, bool base) const {
    double t = 0;
    for (int i : eventos) {
      const TRegEv& ev = dados.GetRegEv(i);
      if (pl::InStrArray(pl::LeftStr(ev.CodigoEstrut, qtd), codigos))
        t += base ? ev.BaseEvento : ev.ValorEvento;
    }
    return t;
  }
  // The event gets a line: below 5000, a value, and neither kind 4, 5 nor 6.
  static bool Escrito(const TRegEv& ev) {
    return ev.CodigoEvento < 5000 && ev.ValorEvento != 0 && (ev.TipoEvento < 4 || ev.TipoEvento > 6);
  }
  // A total line follows the event line at the cursor when it closes the
  // payee's run of credit or of debit lines: the events that get no line
  // neither close a run (its total would be lost) nor split it in two.
  bool ImprimirTotalDebitoCredito(int tipo) const {
    std::size_t p = posEv + 1;
    while (p < eventos.size() && !Escrito(dados.GetRegEv(eventos[p]))) ++p;
    if (p >= eventos.size()) return true;
    const int prox = dados.GetRegEv(eventos[p]).TipoEvento;
    if ((tipo == 1 || tipo == 2) && prox != 1 && prox != 2) return true;
    return tipo == 3 && prox != 3;
  }
  std::string GetDescricaoEvento(int largura) {
    const TRegEv& ev = Evento();
    const std::string ref =
        masc.GetReferEventEx(ev.CodigoEmpresa, ev.CodigoFuncContr, ev.CodigoEvento, ev.ReferEvento, true);
    const int n = largura - pl::Length(ref) - 1;
    return pl::LeftStr(ev.DescrEvento + std::string(20, ' '), n < 0 ? 0 : n) + " " + ref;
  }
};

void Rodape(TRecord* r) {
  r->CreateFieldToString("FILLER", 198);
  r->CreateFieldToString("RESERVADO", 9);
  r->CreateFieldToNumeric("SEQUENCIAL", 5);
}

}  // namespace

std::string TmoxOExportBradesco250::TipoComprovante(int ACodigoTipoCalc, int ATipoExportacao) {
  switch (ACodigoTipoCalc) {
    case 0:
      return ATipoExportacao == 2 ? "004" : "";
    case 1:
      return "001";
    case 7:
    case 9:
      return "016";
    case 8:
      return "003";
    case 10:
    case 12:
      return "007";
    case 15:
      return "011";
    case 20:
      return "018";
    case 21:
    case 23:
      return "005";
    case 50:
    case 52:
      return "004";
    default:
      return "";
  }
}

std::string TmoxOExportBradesco250::IdentificadorEvento(int ATipoEvento) {
  if (ATipoEvento == 1 || ATipoEvento == 2) return "1";
  if (ATipoEvento == 3) return "3";
  return {};
}

std::string TmoxOExportBradesco250::NomeArquivo(const TArqSal& dados) const {
  const std::string inscr = pl::LimparStrToInteger(dados.InscrFederal);
  const std::string nome = pl::ModoTeste() ? inscr + ".txt" : inscr + "-" + ComDigitos(NSA, 3) + ".txt";
  return CaminhoArquivoLeiaute(PastaArq, nome);
}

void TmoxOExportBradesco250::Executar() {
  TmoxOExportBase::Executar();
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

std::string TmoxOExportBradesco250::GravarArquivo(const TArqSal& dados) {
  Execucao x(dados);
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
  TRecord* h = g.GetRecords().CreateRecord("Tipo0");
  h->CreateFieldToString("TIPO_REG", 1, '0');
  h->CreateFieldToString("DESCRICAO", 20);
  h->CreateFieldToNumeric("CODIGO_EMPRESA", 9);
  h->CreateFieldToNumeric("LOTE", 9);
  h->CreateFieldToNumeric("CNPJ_EMPRESA", 9);
  h->CreateFieldToNumeric("CNPJ_FILIAL", 4);
  h->CreateFieldToNumeric("DV_CNPJ_EMPRESA", 2);
  h->CreateFieldToDate("MOVIMENTO", "DDMMYYYY", 8);
  h->CreateFieldToString("OPERACAO", 1);
  h->CreateFieldToNumeric("CODIGO_LANCAMENTO", 5);
  h->CreateFieldToString("FILLER", 155);
  h->CreateFieldToString("IND_REMESSA", 1);
  h->CreateFieldToString("RESERVADO1", 9);
  h->CreateFieldToString("RESERVADO2", 12);
  h->CreateFieldToNumeric("SEQUENCIAL", 5);
  h->SetOnNeedData([&](pl::TFilerFile*, TRecord* r, bool&) {
    ++x.seq;
    const std::string inscr = pl::LimparStrToInteger(dados.InscrFederal);
    r->FieldByName("TIPO_REG")->SetAsString("0");
    r->FieldByName("DESCRICAO")->SetAsString("REMESSA HPAG EMPRESA");
    r->FieldByName("CODIGO_EMPRESA")->SetAsString(dados.NumContrHolerit);
    r->FieldByName("LOTE")->SetAsInteger(NSA);
    r->FieldByName("CNPJ_EMPRESA")->SetAsString(inscr.substr(0, 8));
    r->FieldByName("CNPJ_FILIAL")->SetAsString(inscr.size() > 8 ? inscr.substr(8, 4) : std::string());
    r->FieldByName("DV_CNPJ_EMPRESA")->SetAsString(inscr.size() > 12 ? inscr.substr(12) : std::string());
    r->FieldByName("MOVIMENTO")->SetAsDateTime(DataGerac);
    r->FieldByName("OPERACAO")->SetAsString("I");
    r->FieldByName("CODIGO_LANCAMENTO")->SetAsString("00777");
    r->FieldByName("SEQUENCIAL")->SetAsInteger(1);
  });
  h->SetOnNextRecord(nao);

  // Receipt header.
  TRecord* c = h->GetRecords().CreateRecord("Tipo1");
  c->CreateFieldToString("TIPO_REG", 1, '1');
  c->CreateFieldToString("REFERENCIA_OP", 1);
  c->CreateFieldToString("TIPO_COMPROVANTE", 3, '0');
  c->CreateFieldToString("MESANO", 6);
  c->CreateFieldToDate("LIBERACAO", "DDMMYYYY", 8);
  c->CreateFieldToString("BANCO_FUNC", 4);
  c->CreateFieldToNumeric("AGENCIA_FUNC", 5);
  c->CreateFieldToString("CONTA_FUNC", 13);
  c->CreateFieldToString("DIGITO_CONTA_FUNC", 2, '0');
  c->CreateFieldToString("CPF_FUNC", 9);
  c->CreateFieldToString("DV_CPF_FUNC", 2);
  c->CreateFieldToString("PIS_FUNC", 14);
  c->CreateFieldToString("RG_FUNC", 13);
  c->CreateFieldToNumeric("NUMERO_CTPS_FUNC", 9);
  c->CreateFieldToString("NOME_FUNC", 30);
  c->CreateFieldToNumeric("MATRICULA_FUNC", 12);
  c->CreateFieldToString("FUNCAO_FUNC", 40);
  c->CreateFieldToDate("ADMISSAO", "DDMMYYYY", 8);
  c->CreateFieldToString("FILLER", 53);
  c->CreateFieldToString("RESERVADO", 12);
  c->CreateFieldToNumeric("SEQUENCIAL", 5);
  c->SetOnNeedData([&](pl::TFilerFile*, TRecord* r, bool&) {
    ++x.seq;
    x.seqTipo2 = x.seqTipo3 = x.seqTipo4 = 0;
    x.CarregarEventos();
    const TRegE& e = x.Payee();
    // A CPF of more than 11 digits would lose digits between its two fields.
    const std::string digitos = std::to_string(e.CpfFunc);
    if (pl::Length(digitos) > 11)
      throw pl::Exception("O CPF '" + digitos + "' do " + x.Quem() +
                          " não cabe nos campos CPF_FUNC e DV_CPF_FUNC.");
    const std::string cpf = pl::PreencherEsquerda(digitos, 11, "0");
    if (pl::Length(e.NumeroConta) > 13 || pl::Length(e.DigitoConta) > 2)
      throw pl::Exception("A conta '" + e.NumeroConta + "-" + e.DigitoConta + "' do " + x.Quem() +
                          " não cabe nos campos CONTA_FUNC e DIGITO_CONTA_FUNC.");
    const std::string tipo = TipoComprovante(CodigoTipoCalc, e.TipoExportacao);
    r->FieldByName("TIPO_REG")->SetAsString("1");
    r->FieldByName("REFERENCIA_OP")->SetAsString("I");
    r->FieldByName("TIPO_COMPROVANTE")->SetAsString(tipo.empty() ? "000" : tipo);
    r->FieldByName("MESANO")->SetAsString(
        pl::FormatDateTime("mmyyyy", e.TipoExportacao == 2 ? e.DataInicialFerias : e.CompetCalculo));
    r->FieldByName("LIBERACAO")->SetAsDateTime(DataPgto);
    r->FieldByName("BANCO_FUNC")->SetAsString("0237");
    r->FieldByName("AGENCIA_FUNC")->SetAsInteger(e.NumeroAgencia);
    r->FieldByName("CONTA_FUNC")->SetAsString(pl::PreencherEsquerda(e.NumeroConta, 13, "0"));
    r->FieldByName("DIGITO_CONTA_FUNC")->SetAsString(pl::PreencherEsquerda(e.DigitoConta, 2, "0"));
    r->FieldByName("CPF_FUNC")->SetAsString(cpf.substr(0, 9));
    r->FieldByName("DV_CPF_FUNC")->SetAsString(cpf.substr(9, 2));
    r->FieldByName("PIS_FUNC")->SetAsString(e.PISFunc);
    r->FieldByName("RG_FUNC")->SetAsString(e.NumeroRG);
    r->FieldByName("NUMERO_CTPS_FUNC")->SetAsInteger(e.NumeroCTPS);
    r->FieldByName("NOME_FUNC")->SetAsString(e.Nome);
    r->FieldByName("MATRICULA_FUNC")->SetAsInteger(e.Codigo);
    r->FieldByName("FUNCAO_FUNC")->SetAsString(e.DescrCargo);
    r->FieldByName("ADMISSAO")->SetAsDateTime(e.DataAdm);
    r->FieldByName("SEQUENCIAL")->SetAsInteger(x.seq);
  });
  c->SetOnNextRecord([&](pl::TFilerFile*, TRecord*, bool& mais) {
    ++x.indice;
    mais = x.indice < dados.TotalRegE();
  });

  // Event lines: below 5000, a value, and neither kind 4, 5 nor 6.
  TRecord* d = c->GetRecords().CreateRecord("Tipo2");
  d->CreateFieldToString("TIPO_REG", 1, '2');
  d->CreateFieldToNumeric("LANCAMENTO", 4);
  d->CreateFieldToString("DESCRICAO", 20);
  d->CreateFieldToNumeric("VALOR", 12, 2);
  d->CreateFieldToNumeric("IDENTIFICADOR", 1);
  Rodape(d);
  d->SetOnNeedData([&](pl::TFilerFile*, TRecord* r, bool& pular) {
    if (x.posEv >= x.eventos.size()) {
      pular = true;
      return;
    }
    const TRegEv& ev = x.Evento();
    if (!Execucao::Escrito(ev)) {
      pular = true;
      return;
    }
    ++x.seq;
    ++x.seqTipo2;
    const std::string ident = IdentificadorEvento(ev.TipoEvento);
    r->FieldByName("TIPO_REG")->SetAsString("2");
    r->FieldByName("LANCAMENTO")->SetAsInteger(ev.CodigoEvento);
    r->FieldByName("DESCRICAO")->SetAsString(x.GetDescricaoEvento(20));
    r->FieldByName("VALOR")->SetAsFloat(ev.ValorEvento);
    r->FieldByName("IDENTIFICADOR")->SetAsString(ident.empty() ? "0" : ident);
    r->FieldByName("SEQUENCIAL")->SetAsInteger(x.seq);
  });
  d->SetOnNextRecord([&](pl::TFilerFile*, TRecord*, bool& mais) {
    ++x.posEv;
    mais = x.posEv < x.eventos.size();
  });

  // Credit or debit total after the line that closes its run.
  TRecord* t = d->GetRecords().CreateRecord("TotalizaEventos");
  t->CreateFieldToString("TIPO_REG", 1, '2');
  t->CreateFieldToString("DESCRICAO", 24);
  t->CreateFieldToNumeric("VALOR", 12, 2);
  t->CreateFieldToNumeric("IDENTIFICADOR", 1);
  Rodape(t);
  t->SetOnNeedData([&](pl::TFilerFile*, TRecord* r, bool& pular) {
    const int tipo = x.Evento().TipoEvento;
    const bool credito = tipo == 1 || tipo == 2;
    if ((!credito && tipo != 3) || !x.ImprimirTotalDebitoCredito(tipo)) {
      pular = true;
      return;
    }
    ++x.seq;
    ++x.seqTipo2;
    r->FieldByName("TIPO_REG")->SetAsString("2");
    r->FieldByName("DESCRICAO")->SetAsString(credito ? "TOTAL DOS CREDITOS" : "TOTAL DOS DEBITOS");
    r->FieldByName("VALOR")->SetAsFloat(credito ? x.totalCredito : x.totalDebito);
    r->FieldByName("IDENTIFICADOR")->SetAsInteger(credito ? 2 : 4);
    r->FieldByName("SEQUENCIAL")->SetAsInteger(x.seq);
  });
  t->SetOnNextRecord(nao);

  // Net line, when not negative.
  TRecord* l = c->GetRecords().CreateRecord("Tipo3");
  l->CreateFieldToString("TIPO_REG", 1, '2');
  l->CreateFieldToString("DESCRICAO", 24);
  l->CreateFieldToNumeric("VALOR", 12, 2);
  l->CreateFieldToNumeric("IDENTIFICADOR", 1);
  Rodape(l);
  l->SetOnNeedData([&](pl::TFilerFile*, TRecord* r, bool& pular) {
    const double liquido = x.totalCredito - x.totalDebito;
    if (liquido < 0) {
      pular = true;
      return;
    }
    ++x.seq;
    ++x.seqTipo3;
    r->FieldByName("TIPO_REG")->SetAsString("2");
    r->FieldByName("DESCRICAO")->SetAsString("TOTAL LIQUIDO");
    r->FieldByName("VALOR")->SetAsFloat(liquido);
    r->FieldByName("IDENTIFICADOR")->SetAsInteger(5);
    r->FieldByName("SEQUENCIAL")->SetAsInteger(x.seq);
  });
  l->SetOnNextRecord(nao);

  // General information: bases and vacation dates.
  TRecord* i = c->GetRecords().CreateRecord("Tipo4");
  i->CreateFieldToString("TIPO_REG", 1, '4');
  i->CreateFieldToDate("PGTO", "DDMMYYYY", 8);
  i->CreateFieldToNumeric("QTD_DEP_IRRF", 2);
  i->CreateFieldToNumeric("QTD_DEP_SAL_FAM", 2);
  i->CreateFieldToNumeric("QTD_HORAS_SEMANAL", 2);
  i->CreateFieldToNumeric("SALARIO_BASE", 12, 2);
  i->CreateFieldToNumeric("QTD_FALTAS_FERIAS", 2);
  i->CreateFieldToString("INDICADOR_IMPRE", 1, 'S');
  i->CreateFieldToDate("INICIO_PER_AQUIS", "DDMMYYYY", 8);
  i->CreateFieldToDate("FIM_PER_AQUIS", "DDMMYYYY", 8);
  i->CreateFieldToDate("INICIO_FERIAS", "DDMMYYYY", 8);
  i->CreateFieldToDate("FIM_FERIAS", "DDMMYYYY", 8);
  for (const char* n : {"BASE_INSS", "BASE_INSS13", "BASE_IRRF", "BASE_IRRF13", "BASE_IRRF_FERIAS",
                        "BASE_IRRF_PPR", "BASE_FGTS", "VALOR_FGTS"})
    i->CreateFieldToNumeric(n, 12, 2);
  i->CreateFieldToString("FILLER", 78);
  i->CreateFieldToString("RESERVADO", 9);
  i->CreateFieldToNumeric("SEQUENCIAL", 5);
  i->SetOnNeedData([&](pl::TFilerFile*, TRecord* r, bool&) {
    ++x.seq;
    ++x.seqTipo4;
    const TRegE& e = x.Payee();
    const TRegEv liq = x.GetRegEv(5020);
    r->FieldByName("TIPO_REG")->SetAsString("4");
    r->FieldByName("PGTO")->SetAsDateTime(DataPgto);
    r->FieldByName("QTD_DEP_IRRF")->SetAsInteger(static_cast<std::int64_t>(liq.BaseEvento));
    r->FieldByName("QTD_DEP_SAL_FAM")->SetAsInteger(static_cast<std::int64_t>(liq.ReferEvento));
    r->FieldByName("QTD_HORAS_SEMANAL")->SetAsInteger(e.CargaHorSemanal);
    r->FieldByName("SALARIO_BASE")->SetAsFloat(x.GetRegEv(5002).ValorEvento);
    r->FieldByName("QTD_FALTAS_FERIAS")->SetAsInteger(e.DiasFaltasFerias);
    r->FieldByName("INDICADOR_IMPRE")->SetAsString("S");
    r->FieldByName("INICIO_PER_AQUIS")->SetAsDateTime(e.DataInicialPerAquis);
    r->FieldByName("FIM_PER_AQUIS")->SetAsDateTime(e.DataFinalPerAquis);
    r->FieldByName("INICIO_FERIAS")->SetAsDateTime(e.DataInicialFerias);
    r->FieldByName("FIM_FERIAS")->SetAsDateTime(e.DataFinalFerias);
    r->FieldByName("BASE_INSS")->SetAsFloat(x.GetRegEv(5041).ValorEvento);
    r->FieldByName("BASE_INSS13")->SetAsFloat(x.GetRegEv(5043).ValorEvento);
    r->FieldByName("BASE_IRRF")->SetAsFloat(x.Total({"98.03.01"}, 8, true));
    r->FieldByName("BASE_IRRF13")->SetAsFloat(x.Total({"98.03.03"}, 8, true));
    r->FieldByName("BASE_IRRF_FERIAS")->SetAsFloat(x.Total({"98.03.02", "98.03.04", "98.03.05"}, 8, true));
    r->FieldByName("BASE_IRRF_PPR")->SetAsFloat(x.Total({"98.03.06", "98.03.08"}, 8, true));
    r->FieldByName("BASE_FGTS")->SetAsFloat(x.Total({"98.01"}, 5, true));
    r->FieldByName("VALOR_FGTS")->SetAsFloat(x.Total({"98.01"}, 5, false));
    r->FieldByName("SEQUENCIAL")->SetAsInteger(x.seq);
  });
  i->SetOnNextRecord(nao);

  // Receipt trailer.
  TRecord* f = c->GetRecords().CreateRecord("Tipo5");
  f->CreateFieldToString("TIPO_REG", 1, '5');
  f->CreateFieldToNumeric("TOTAL_LANCAMENTOS", 5);
  f->CreateFieldToString("FILLER", 230);
  f->CreateFieldToString("RESERVADO", 9);
  f->CreateFieldToNumeric("SEQUENCIAL", 5);
  f->SetOnNeedData([&](pl::TFilerFile*, TRecord* r, bool&) {
    ++x.seq;
    r->FieldByName("TIPO_REG")->SetAsString("5");
    r->FieldByName("TOTAL_LANCAMENTOS")->SetAsInteger(x.seqTipo2 + x.seqTipo3 + x.seqTipo4);
    r->FieldByName("SEQUENCIAL")->SetAsInteger(x.seq);
  });
  f->SetOnNextRecord(nao);

  // File trailer.
  TRecord* z = h->GetRecords().CreateRecord("Tipo9");
  z->CreateFieldToString("TIPO_REG", 1, '9');
  z->CreateFieldToNumeric("TOTAL_REG_LOTE", 5);
  z->CreateFieldToString("FILLER", 230);
  z->CreateFieldToString("RESERVADO", 9);
  z->CreateFieldToNumeric("SEQUENCIAL", 5);
  z->SetOnNeedData([&](pl::TFilerFile*, TRecord* r, bool&) {
    ++x.seq;
    r->FieldByName("TIPO_REG")->SetAsString("9");
    r->FieldByName("TOTAL_REG_LOTE")->SetAsInteger(x.seq);
    r->FieldByName("SEQUENCIAL")->SetAsInteger(x.seq);
  });
  z->SetOnNextRecord(nao);

  ExecutarGeradorLeiaute(g, "Bradesco 250");
  return caminho;
}
