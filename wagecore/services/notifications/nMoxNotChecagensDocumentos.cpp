// Checks of missing documents, dependants' documents, watched events,
// returns from leave, overdue payroll debits, notices, the union's base date
// and, in terminations, stability, the 30 days before the base date, the
// proportional notice and the leaves that meet the termination date.
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "wagebase/payroll-records/nMoxAvisoPrevio.h"
#include "wagecore/services/notifications/nMoxNotApoio.h"
#include "wagecore/services/notifications/nMoxNotChecagens.h"

using namespace notificacoes;

namespace {

// Document items.
enum : int {
  fdDataInicial = 2,
  fdCodigoDoc = 3,
  fdDataEntrega = 4,
  fdDescricao = 5,
  fdResponsabilidade = 6,
  fdGeraAviso = 7,
  fdDocDataInicial = 9,
};
// Dependants and their school attendance.
enum : int {
  dpCodigoDepend = 2,
  dpDataNasc = 3,
  dpIdadeLimSalFam = 5,
  dpDataVacin = 7,
  dpControleVacin = 8,
  dpNomeDepend = 10,
};
enum : int { deCompet = 3, deFrequencia = 4 };
// Family-allowance bands, contract types, company settings.
enum : int { sfTabela = 0, sfLimiteDe = 1, sfLimiteAte = 2, sfQuota = 3 };
constexpr int kTcCodigoTabINSS = 10;
constexpr int kCfgVacinFreq = 6;
constexpr int kEventoSalarioFamilia = 5041;
// Leaves (with their situation).
enum : int { afDataAfast = 2, afCodigoSit = 6, afDataTermino = 8, afDataPrevTermino = 10, afDescrSit = 21 };
// Overdue debits.
enum : int { dfTipoMovimento = 2, dfDataVencimento = 3, dfValorDebito = 4, dfValorCredito = 5 };
// Notices.
enum : int {
  apCodigoFuncContrRescisao = 2,
  apAvisoPrevio = 3,
  apDataResc = 4,
  apDataAvPrevio = 5,
  apCodigoCausa = 6,
  apDescrCausa = 7,
  apDataPgtoResc = 8,
};
// Union conventions, union, termination, stability, notices of the run.
enum : int { scCodigoSind = 0, scNomeSind = 1, scMesDataBase = 3 };
constexpr int kSinMesDataBase = 21;
enum : int { reDiasAviso = 4, reDataResc = 8, reAvisoPrevioProp = 33 };
enum : int { feDataInicial = 2, feDataFinal = 3, feCodigoMotivo = 5, feDescrMotivo = 8 };
constexpr int kAptDataResc = 3;

TCalculoContainer* ContainerDe(const TnMoxNotChecagem& ch) {
  TnMoxGerenteNotificacao* g = ch.GetGerente();
  return g != nullptr ? g->GetContainer() : nullptr;
}

bool DentroDoMes(pl::TDateTime data, pl::TDateTime mes) {
  return pl::DateOf(data) >= pl::DateOf(pl::StartOfTheMonth(mes)) &&
         pl::DateOf(data) <= pl::DateOf(pl::EndOfTheMonth(mes));
}

int Ano(pl::TDateTime d) {
  int a, m, dia;
  pl::DecodeDate(d, a, m, dia);
  return a;
}
int Mes(pl::TDateTime d) {
  int a, m, dia;
  pl::DecodeDate(d, a, m, dia);
  return m;
}

}  // namespace

// ---- Missing documents --------------------------------------------------------------------------

TnMoxNotChecagemDoc::TnMoxNotChecagemDoc() { SetTitulo("Documentos Pendentes"); }

void TnMoxNotChecagemDoc::CarregarDescrPropriedade() {
  TnMoxNotChecagem::CarregarDescrPropriedade();
  AddDescrPropriedade("CodigoDoc", "Código");
  AddDescrPropriedade("NomeDoc", "Descrição Documento");
  AddDescrPropriedade("RespNumero", "Nº");
  AddDescrPropriedade("RespNome", "Responsabilidade");
}

void TnMoxNotChecagemDoc::Executar(pl::TnNotFiltro& filtro) {
  pl::TnNotChecagem::Executar(filtro);
  TCalculoContainer* pc = ContainerDe(*this);
  if (pc == nullptr) return;
  TCalculoContainer& c = *pc;
  TnMoxGerenteNotificacao& g = *GetGerente();
  const auto& doc = c.FcurFuncDoc;
  TEstadoCursor estado(doc);
  if (!PosicionarFuncionario(c, doc)) return;
  for (; NoFuncionario(c, doc); doc->Next()) {
    if (Data(doc, fdDataInicial) > c.FDataFinal) break;
    if (!Nulo(doc, fdDataEntrega) || !(c.FDataFinal > Data(doc, fdDocDataInicial)) ||
        pl::Trim(Texto(doc, fdGeraAviso)) != "1")
      continue;
    auto l = std::make_unique<TnMoxNotNotificacaoFuncDoc>(g);
    l->CodigoDoc = Int(doc, fdCodigoDoc);
    l->NomeDoc = Texto(doc, fdDescricao);
    l->SetRespNumero(Int(doc, fdResponsabilidade));
    if (!Adicionar(std::move(l))) return;
  }
}

// ---- Dependants' documents for the family allowance ---------------------------------------------

TnMoxNotChecagemDocDepend::TnMoxNotChecagemDocDepend() { SetTitulo("Documentação de Dependentes"); }

void TnMoxNotChecagemDocDepend::CarregarDescrPropriedade() {
  TnMoxNotChecagem::CarregarDescrPropriedade();
  AddDescrPropriedade("CodigoDependente", "Nº");
  AddDescrPropriedade("NomeDependente", "Dependente ");
  AddDescrPropriedade("DataEducacao", "Educação Dependentes");
  AddDescrPropriedade("DataVacinacao", " Data Vacinação");
}

void TnMoxNotChecagemDocDepend::Executar(pl::TnNotFiltro& filtro) {
  pl::TnNotChecagem::Executar(filtro);
  TCalculoContainer* pc = ContainerDe(*this);
  if (pc == nullptr) return;
  TCalculoContainer& c = *pc;
  TnMoxGerenteNotificacao& g = *GetGerente();
  // The company's settings row stands where the manager left it.
  if (pl::Trim(Texto(c.FcurCfgEmpresaMox, kCfgVacinFreq)) != "1") return;

  // The family-allowance quota of the employee's band.
  TDadosEvento* evento = nullptr;
  const double valor = c.GetEvento(kEventoSalarioFamilia, evento) && evento ? evento->Valor : 0.0;
  double quota = 0;
  {
    TEstadoCursor tipo(c.FcurTipoContrato), faixa(c.FcurFaixaSalFam);
    const int tabela = Localizar(c.FcurTipoContrato, {pl::Variant(IntFunc(c, "CodigoTipoContr"))})
                           ? Int(c.FcurTipoContrato, kTcCodigoTabINSS)
                           : 0;
    const auto& f = c.FcurFaixaSalFam;
    if (Aberto(f) && !f->IsEmpty() && Localizar(*f, {pl::Variant(tabela)}))
      for (; !f->Eof() && Int(f, sfTabela) == tabela; f->Next())
        if (valor >= Num(f, sfLimiteDe) && valor <= Num(f, sfLimiteAte)) {
          quota = Num(f, sfQuota);
          break;
        }
  }
  if (quota == 0) return;

  const auto& dep = c.FcurDependente;
  TEstadoCursor estadoDep(dep), estadoEduc(c.FcurDependEduc);
  if (!PosicionarFuncionario(c, dep)) return;
  for (; NoFuncionario(c, dep); dep->Next()) {
    const int idade = static_cast<int>(std::trunc((c.FDataFinal - Data(dep, dpDataNasc)) / 365));
    if (Int(dep, dpIdadeLimSalFam) < idade) continue;
    const int codigo = Int(dep, dpCodigoDepend);
    bool devido = false;
    pl::TDateTime referencia = 0;
    if (idade >= 7) {
      // School attendance of the last semester's reference month.
      const int mes = Mes(c.FCompet), ano = Ano(c.FCompet);
      referencia = mes <= 5    ? pl::EncodeDate(ano - 1, 11, 1)
                   : mes <= 11 ? pl::EncodeDate(ano, 5, 1)
                               : pl::EncodeDate(ano, 11, 1);
      // The dependant's row among the employee's (ordered by dependant).
      const auto& educ = c.FcurDependEduc;
      bool achou = false;
      if (PosicionarFuncionario(c, educ))
        for (; NoFuncionario(c, educ); educ->Next())
          if (Int(educ, dpCodigoDepend) == codigo) {
            achou = true;
            break;
          }
      devido = !achou || !DentroDoMes(Data(educ, deCompet), referencia) || Int(educ, deFrequencia) == 0;
    } else {
      const pl::TDateTime vacina = Data(dep, dpDataVacin);
      switch (Int(dep, dpControleVacin)) {
        case 1:
          devido = Nulo(dep, dpDataVacin);
          break;
        case 2:
          devido = pl::MonthsBetween(vacina, c.FDataFinal) > 12;
          break;
        case 3:
          devido = pl::MonthsBetween(vacina, c.FDataFinal) > 6;
          break;
        default:
          break;
      }
    }
    if (!devido) continue;
    auto l = std::make_unique<TnMoxNotNotificacaoFuncDocDepend>(g);
    l->CodigoDependente = codigo;
    l->NomeDependente = Texto(dep, dpNomeDepend);
    l->DataVacinacao = Data(dep, dpDataVacin);
    l->DataEducacao = referencia;
    if (!Adicionar(std::move(l))) return;
  }
}

// ---- Calculated events to watch -----------------------------------------------------------------

TnMoxNotChecagemEvento::TnMoxNotChecagemEvento() { SetTitulo("Eventos Calculados"); }

void TnMoxNotChecagemEvento::CarregarDescrPropriedade() {
  TnMoxNotChecagem::CarregarDescrPropriedade();
  AddDescrPropriedade("CodigoEvento", "Evento");
  AddDescrPropriedade("DescrEvento", "Descrição");
  AddDescrPropriedade("DataCompet", "Competência");
  AddDescrPropriedade("Valor", "Valor");
}

void TnMoxNotChecagemEvento::Executar(pl::TnNotFiltro& filtro) {
  pl::TnNotChecagem::Executar(filtro);
  TCalculoContainer* pc = ContainerDe(*this);
  if (pc == nullptr) return;
  TCalculoContainer& c = *pc;
  TnMoxGerenteNotificacao& g = *GetGerente();
  const auto& ev = c.FcurNotEvento;
  if (!Aberto(ev) || ev->IsEmpty() || c.FEventoCalculado.empty()) return;
  TEstadoCursor estado(ev);
  for (ev->First(); !ev->Eof(); ev->Next()) {
    const int codigo = Int(ev, 0);
    for (const auto& e : c.FEventoCalculado) {
      if (e->CodigoEvento != codigo || !(e->Valor > 0)) continue;
      auto l = std::make_unique<TnMoxNotNotificacaoFuncEvento>(g);
      l->CodigoEvento = codigo;
      l->DescrEvento = Texto(ev, 1);
      l->DataCompet = c.FCompet;
      l->Valor = e->Valor;
      Adicionar(std::move(l));
    }
  }
}

// ---- Return from leave --------------------------------------------------------------------------

TnMoxNotChecagemRetAfast::TnMoxNotChecagemRetAfast() { SetTitulo("Retorno Afastamento"); }

void TnMoxNotChecagemRetAfast::CarregarDescrPropriedade() {
  TnMoxNotChecagem::CarregarDescrPropriedade();
  AddDescrPropriedade("CodigoAfast", "Código");
  AddDescrPropriedade("DataAfast", "Data Afast.");
  AddDescrPropriedade("DataTermino", "Data Término");
  AddDescrPropriedade("DataPrevTermino", "Data Previsão Término");
  AddDescrPropriedade("DataRetAfast", "Data Retorno");
  AddDescrPropriedade("DescrAfast", "Afastamento");
}

void TnMoxNotChecagemRetAfast::Executar(pl::TnNotFiltro& filtro) {
  pl::TnNotChecagem::Executar(filtro);
  TCalculoContainer* pc = ContainerDe(*this);
  if (pc == nullptr) return;
  TCalculoContainer& c = *pc;
  TnMoxGerenteNotificacao& g = *GetGerente();
  const auto& af = c.FcurAfastamento;
  TEstadoCursor estado(af);
  if (!PosicionarFuncionario(c, af)) return;
  for (; NoFuncionario(c, af); af->Next()) {
    const int sit = Int(af, afCodigoSit);
    if (sit == 1 || sit == 2 || sit == 27 || sit == 99) continue;
    const pl::TDateTime termino = Data(af, afDataTermino);
    const pl::TDateTime previsto = Data(af, afDataPrevTermino);
    const pl::TDateTime fim = termino != 0 ? termino : previsto;
    if (fim == 0 || !Notificar(g.FNotRetAfastQtdDiasAntes, fim, false)) continue;
    auto l = std::make_unique<TnMoxNotNotificacaoRetAfast>(g);
    l->DataAfast = Data(af, afDataAfast);
    l->DataTermino = termino;
    l->DataPrevTermino = previsto;
    l->CodigoAfast = sit;
    l->DescrAfast = Texto(af, afDescrSit);
    l->DataRetAfast = termino != 0 ? termino + 1 : 0;
    if (!Adicionar(std::move(l))) return;
  }
}

// ---- Overdue payroll debits ---------------------------------------------------------------------

namespace {

std::string TextoTipoMovimento(int tipo) {
  switch (tipo) {
    case 1:
      return "Cálculo Normal";
    case 2:
      return "Folha Complementar";
    case 3:
      return "Adiantamento Salarial";
    case 4:
      return "Vales";
    case 5:
      return "Férias Normais";
    case 6:
      return "Férias Coletivas";
    case 7:
      return "Diferença Férias";
    case 8:
      return "Rescisão Normal";
    case 9:
      return "Rescisão Complementar";
    case 10:
      return "Inform. Ficha Financeira";
    case 11:
      return "13º Salário";
    case 12:
      return "Adiantamento de Férias";
    case 13:
      return "Abono Salarial";
    case 16:
      return "Pensão Judicial Normal";
    case 17:
      return "Pensão Judicial S/Férias";
    case 18:
      return "Pensão Judicial S/13o Salário";
    case 19:
      return "Pensão Judicial S/Adto. 13o Salário";
    case 20:
      return "Pensão Judicial S/Férias Rescisão";
    case 21:
      return "Pensão Judicial S/Participação Lucros e Resultados";
    default:
      return {};
  }
}

}  // namespace

TnMoxNotChecagemDebitoFolha::TnMoxNotChecagemDebitoFolha() { SetTitulo("Débitos de Folha de Pagamento"); }

void TnMoxNotChecagemDebitoFolha::CarregarDescrPropriedade() {
  TnMoxNotChecagem::CarregarDescrPropriedade();
  AddDescrPropriedade("DataPgto", "Data Pagam.");
  AddDescrPropriedade("ValorDebito", "Valor");
  AddDescrPropriedade("Saldo", "Saldo");
  AddDescrPropriedade("TipoMovimento", "Tipo Movimento");
  AddDisplayFormat("ValorDebito", "#,##0.00");
  AddDisplayFormat("Saldo", "#,##0.00");
}

void TnMoxNotChecagemDebitoFolha::Executar(pl::TnNotFiltro& filtro) {
  pl::TnNotChecagem::Executar(filtro);
  TCalculoContainer* pc = ContainerDe(*this);
  if (pc == nullptr) return;
  TCalculoContainer& c = *pc;
  TnMoxGerenteNotificacao& g = *GetGerente();
  const auto& deb = c.FcurDebitoFolhaVencido;
  TEstadoCursor estado(deb);
  if (!PosicionarFuncionario(c, deb)) return;
  for (; NoFuncionario(c, deb); deb->Next()) {
    auto l = std::make_unique<TnMoxNotNotificacaoDebitoFolha>(g);
    l->DataPgto = Data(deb, dfDataVencimento);
    l->ValorDebito = Num(deb, dfValorDebito);
    l->Saldo = std::round((l->ValorDebito - Num(deb, dfValorCredito)) * 100.0) / 100.0;
    l->TipoMovimento = TextoTipoMovimento(Int(deb, dfTipoMovimento));
    if (!Adicionar(std::move(l))) return;
  }
}

// ---- Notice period ------------------------------------------------------------------------------

TnMoxNotChecagemAvisoPrevio::TnMoxNotChecagemAvisoPrevio() { SetTitulo("Aviso Prévio"); }

void TnMoxNotChecagemAvisoPrevio::CarregarDescrPropriedade() {
  TnMoxNotChecagem::CarregarDescrPropriedade();
  AddDescrPropriedade("AvisoPrevio", "Tipo");
  AddDescrPropriedade("DataResc", "Data Rescisão");
  AddDescrPropriedade("DataAvPrevio", "Data Aviso Prévio");
  AddDescrPropriedade("CodigoCausa", "Causa");
  AddDescrPropriedade("DescrCausa", "Descrição Causa");
  AddDescrPropriedade("DataPgtoResc", "Data Pagamento Rescisão");
}

void TnMoxNotChecagemAvisoPrevio::Executar(pl::TnNotFiltro&) {
  TCalculoContainer* pc = ContainerDe(*this);
  if (pc == nullptr) return;
  TCalculoContainer& c = *pc;
  TnMoxGerenteNotificacao& g = *GetGerente();
  const auto& ap = c.FcurAvisoPrevio;
  TEstadoCursor estado(ap);
  if (!PosicionarFuncionario(c, ap)) return;
  for (; NoFuncionario(c, ap); ap->Next()) {
    if (!g.FNotAvisoPrevioRescisaoCalc && !Nulo(ap, apCodigoFuncContrRescisao)) continue;
    if (!Notificar(g.FNotAvisoPrevioQtdDiasAntes, Data(ap, apDataResc), false)) continue;
    auto l = std::make_unique<TnMoxNotNotificacaoAvisoPrevio>(g);
    l->AvisoPrevio = Int(ap, apAvisoPrevio) == 1 ? "Trabalhado" : "Trabalhado Parcial";
    l->DataResc = Data(ap, apDataResc);
    l->DataAvPrevio = Data(ap, apDataAvPrevio);
    l->CodigoCausa = Int(ap, apCodigoCausa);
    l->DescrCausa = Texto(ap, apDescrCausa);
    l->DataPgtoResc = Data(ap, apDataPgtoResc);
    if (!Adicionar(std::move(l))) return;
  }
}

// ---- Union base date ----------------------------------------------------------------------------

TnMoxNotChecagemDataSindicatoCateg::TnMoxNotChecagemDataSindicatoCateg() {
  SetTitulo("Data Base Categoria - Dissídio Coletivo");
}

void TnMoxNotChecagemDataSindicatoCateg::CarregarDescrPropriedade() {
  // A row about a union: only its own captions.
  pl::TnNotChecagem::CarregarDescrPropriedade();
  AddDescrPropriedade("CodigoEmpresa", "Empresa");
  AddDescrPropriedade("NomeEmpresa", "Nome Empresa");
  AddDescrPropriedade("CodigoSind", "Sindicato");
  AddDescrPropriedade("NomeSind", "Nome Sindicato");
  AddDescrPropriedade("DtBase", "Data Base");
}

void TnMoxNotChecagemDataSindicatoCateg::Executar(pl::TnNotFiltro&) {
  TCalculoContainer* pc = ContainerDe(*this);
  if (pc == nullptr) return;
  TCalculoContainer& c = *pc;
  TnMoxGerenteNotificacao& g = *GetGerente();
  const auto& sc = c.FcurSindicatoConvencoes;
  const int sindicato = IntFunc(c, "CodigoSind");
  if (sindicato <= 0 || !Aberto(sc) || sc->IsEmpty()) return;
  TEstadoCursor estado(sc);
  // The employee's union among the unions of the run.
  if (!Localizar(*sc, {pl::Variant(sindicato)}) || Int(sc, scCodigoSind) != sindicato) return;
  const int mes = Int(sc, scMesDataBase);
  if (mes < 1 || mes > 12) return;
  const pl::TDateTime base = pl::EncodeDate(Ano(c.FDataInicial), mes, 1);
  if (!Notificar(g.FNotDataSindcatQtdDiasAntes, base, false)) return;
  auto l = std::make_unique<TnMoxNotNotificacaoDataSindicatoCateg>();
  l->CodigoEmpresa = c.FCodigoEmpresa;
  l->NomeEmpresa = g.FNomeEmpresa;
  l->CodigoSind = sindicato;
  l->NomeSind = Texto(sc, scNomeSind);
  l->DtBase = pl::FormatDateTime("mmmm", base);
  Adicionar(std::move(l));
}

// ---- Terminations -------------------------------------------------------------------------------

TnMoxNotChecagemEstab::TnMoxNotChecagemEstab() { SetTitulo("Estabilidade"); }

void TnMoxNotChecagemEstab::CarregarDescrPropriedade() {
  TnMoxNotChecagem::CarregarDescrPropriedade();
  AddDescrPropriedade("Codigo", "Código");
  AddDescrPropriedade("DataInicial", "Data Inicial");
  AddDescrPropriedade("DataFinal", "Data Final");
  AddDescrPropriedade("DescrMotivo", "Estabilidade");
}

void TnMoxNotChecagemEstab::Executar(pl::TnNotFiltro& filtro) {
  pl::TnNotChecagem::Executar(filtro);
  TCalculoContainer* pc = ContainerDe(*this);
  if (pc == nullptr) return;
  TCalculoContainer& c = *pc;
  TnMoxGerenteNotificacao& g = *GetGerente();
  const auto& es = c.FcurFuncEstabil;
  TEstadoCursor estado(es);
  if (!PosicionarFuncionario(c, es)) return;
  const pl::TDateTime demissao = c.FDataDemFunc;
  for (; NoFuncionario(c, es); es->Next()) {
    const pl::TDateTime ini = Data(es, feDataInicial), fim = Data(es, feDataFinal);
    if (!(ini < demissao && fim > demissao)) continue;
    auto l = std::make_unique<TnMoxNotNotificacaoEstab>(g);
    l->DataInicial = ini;
    l->Codigo = Int(es, feCodigoMotivo);
    l->DescrMotivo = Texto(es, feDescrMotivo);
    l->DataFinal = fim;
    if (!Adicionar(std::move(l))) return;
  }
}

TnMoxNotChecagem30AntDataBase::TnMoxNotChecagem30AntDataBase() { SetTitulo("30 dias anterior a data base"); }

void TnMoxNotChecagem30AntDataBase::CarregarDescrPropriedade() {
  TnMoxNotChecagem::CarregarDescrPropriedade();
  AddDescrPropriedade("MesDataBase", "Mês Base");
}

void TnMoxNotChecagem30AntDataBase::Executar(pl::TnNotFiltro& filtro) {
  pl::TnNotChecagem::Executar(filtro);
  TCalculoContainer* pc = ContainerDe(*this);
  if (pc == nullptr) return;
  TCalculoContainer& c = *pc;
  TnMoxGerenteNotificacao& g = *GetGerente();
  const auto& res = c.curRescisao;
  if (!Aberto(res) || res->IsEmpty() || res->Eof()) return;
  TEstadoCursor estado(c.curSindicato);
  if (!Localizar(c.curSindicato, {pl::Variant(IntFunc(c, "CodigoSind"))})) return;
  const int mes = Int(c.curSindicato, kSinMesDataBase);
  if (mes < 1 || mes > 12) return;
  // The end of the notice: the termination date and the notice days.
  const pl::TDateTime p = pl::DateOf(Data(res, reDataResc)) + Int(res, reDiasAviso);
  const int ano = Ano(p) + (Mes(p) == 12 ? 1 : 0);
  const pl::TDateTime base = pl::EncodeDate(ano, mes, 1);
  if (!(p >= base - 30 && p < base)) return;
  auto l = std::make_unique<TnMoxNotNotificacao30AntDataBase>(g);
  l->MesDataBase = base;
  Adicionar(std::move(l));
}

TnMoxNotChecagemAvPrevioProp::TnMoxNotChecagemAvPrevioProp() { SetTitulo("Aviso Prévio Proporcional"); }

void TnMoxNotChecagemAvPrevioProp::CarregarDescrPropriedade() {
  TnMoxNotChecagem::CarregarDescrPropriedade();
  AddDescrPropriedade("QuantDias", "Quant Dias");
  AddDescrPropriedade("SobreFerias", "Férias");
  AddDescrPropriedade("Sobre13", "13º");
}

void TnMoxNotChecagemAvPrevioProp::Executar(pl::TnNotFiltro& filtro) {
  pl::TnNotChecagem::Executar(filtro);
  TCalculoContainer* pc = ContainerDe(*this);
  if (pc == nullptr) return;
  TCalculoContainer& c = *pc;
  TnMoxGerenteNotificacao& g = *GetGerente();
  const auto& res = c.curRescisao;
  TEstadoCursor estado(res);
  if (!Localizar(res, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(1)}))
    return;
  if (pl::Trim(Texto(res, reAvisoPrevioProp)) != "1") return;
  // The proportional notice of the employee's admission up to the termination.
  const std::vector<int> v = TnMoxAvisoPrevio::DiasAvisoPrevio(DataAdm(c), Data(res, reDataResc));
  if (v.empty() || !(v[0] > 0)) return;
  auto l = std::make_unique<TnMoxNotNotificacaoFuncAvPrevioProp>(g);
  l->QuantDias = v[static_cast<std::size_t>(TnMoxAvisoPrevio::GetixVetorNumDias())];
  l->SobreFerias = v[static_cast<std::size_t>(TnMoxAvisoPrevio::GetixVetorFerias())] == 1 ? "Sim" : "Não";
  l->Sobre13 = v[static_cast<std::size_t>(TnMoxAvisoPrevio::GetixVetor13salario())] == 1 ? "Sim" : "Não";
  Adicionar(std::move(l));
}

TnMoxNotChecagemPerConflit::TnMoxNotChecagemPerConflit() { SetTitulo("Afastamentos"); }

void TnMoxNotChecagemPerConflit::CarregarDescrPropriedade() {
  TnMoxNotChecagem::CarregarDescrPropriedade();
  AddDescrPropriedade("Codigo", "Código");
  AddDescrPropriedade("DataInicial", "Data Inicial");
  AddDescrPropriedade("DataFinal", "Data Final");
  AddDescrPropriedade("DescrAfast", "Afastamento");
}

void TnMoxNotChecagemPerConflit::Executar(pl::TnNotFiltro& filtro) {
  pl::TnNotChecagem::Executar(filtro);
  TCalculoContainer* pc = ContainerDe(*this);
  if (pc == nullptr) return;
  TCalculoContainer& c = *pc;
  TnMoxGerenteNotificacao& g = *GetGerente();
  pl::TDateTime rescisao = 0;
  {
    TEstadoCursor apt(c.FcurFuncAvPrevAPT);
    if (!PosicionarFuncionario(c, c.FcurFuncAvPrevAPT)) return;
    rescisao = Data(c.FcurFuncAvPrevAPT, kAptDataResc);
  }
  const auto& af = c.FcurAfastamento;
  TEstadoCursor estado(af);
  if (!PosicionarFuncionario(c, af)) return;
  for (; NoFuncionario(c, af); af->Next()) {
    const pl::TDateTime ini = Data(af, afDataAfast), termino = Data(af, afDataTermino);
    if (!(rescisao >= ini && (termino == 0 || rescisao <= termino))) continue;
    auto l = std::make_unique<TnMoxNotNotificacaoFuncPerConflit>(g);
    l->DataInicial = ini;
    l->DataFinal = termino;
    l->Codigo = Int(af, afCodigoSit);
    l->DescrAfast = Texto(af, afDescrSit);
    if (!Adicionar(std::move(l))) return;
  }
}
