#include "staffdesk/termination-filings/HomologNetColeta.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include "platform/brand/EventoHomolognet.h"
#include "platform/brand/LayoutContabil.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/termination-filings/CriticaPeriodo.h"
#include "wagebase/payroll-records/DiasFaltas.h"
#include "wagebase/payroll-records/FolhaHoraDia.h"
#include "wagebase/payroll-records/nMoxAvisoPrevio.h"
#include "wagebase/payroll-records/FuncoesEscalaFerias.h"
#include "wagebase/shared-rules/TributosTerceiro.h"

namespace staffdesk {

namespace {

using Cds = std::unique_ptr<pl::TnClientDataSet>;
using Par = std::pair<const char*, pl::Variant>;

Cds Sql(const std::string& sql, std::initializer_list<Par> ps) {
  pl::TParams p;
  for (const auto& [n, v] : ps) p.Add(n).SetValue(v);
  return pl::ExecutarSQL(sql, p);
}

pl::Variant Data(pl::TDateTime d) { return pl::Variant::FromDate(d); }

bool Tem(const Cds& ds) {
  ds->First();
  return !ds->Eof();
}
std::string S(const pl::TnClientDataSet& ds, const char* c) {
  return pl::Trim(ds.FieldByName(c)->AsString());
}
int I(const pl::TnClientDataSet& ds, const char* c) {
  return ds.FieldByName(c)->IsNull() ? 0 : ds.FieldByName(c)->AsInteger();
}
double N(const pl::TnClientDataSet& ds, const char* c) {
  return ds.FieldByName(c)->IsNull() ? 0 : ds.FieldByName(c)->AsFloat();
}
pl::Variant V(const pl::TnClientDataSet& ds, const char* c) {
  return ds.FieldByName(c)->IsNull() ? pl::Variant::Null()
                                     : pl::Variant(pl::Trim(ds.FieldByName(c)->AsString()));
}
pl::Variant D(const pl::TnClientDataSet& ds, const char* c) {
  return ds.FieldByName(c)->IsNull() ? pl::Variant::Null()
                                     : Data(pl::DateOf(ds.FieldByName(c)->AsDateTime()));
}
pl::Variant Txt(const std::string& s) { return s.empty() ? pl::Variant::Null() : pl::Variant(s); }

std::string Digitos(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}
std::string Zeros(const std::string& s, std::size_t n) {
  return s.size() >= n ? s : std::string(n - s.size(), '0') + s;
}

struct Evento {
  int Codigo = 0, CodigoHN = 0, TipoEvento = 0, ReferKind = 0;
  double Base = 0, Refer = 0, Valor = 0, ValorCalculo = 0;
  std::string Estrut;
  bool Fgts = false, Inss = false, Irrf = false, Ferias = false, Decimo = false;
  std::string Descr;
};

// The event register, read once per run: what the dispatch needs of each
// event besides its calculated values.
class TnRegistroEventos {
 public:
  void Carregar() {
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOEVENTO, CODIGOEVENTOHOMOLOGNET, CODIGOESTRUT, TIPOEVENTO, REFEREVENTO, VALORCALCULO, "
        "DESCREVENTO, FGTSMENSAL, FGTS13, FGTSFERIAS, INSSMENSAL, INSS13, INSSFERIAS, IRRFMENSAL, IRRF13, "
        "IRRFFERIAS FROM EVENTO");
    for (ds->First(); !ds->Eof(); ds->Next()) {
      Evento e;
      e.Codigo = I(*ds, "CODIGOEVENTO");
      e.CodigoHN = I(*ds, "CODIGOEVENTOHOMOLOGNET");
      e.Estrut = S(*ds, "CODIGOESTRUT");
      e.TipoEvento = I(*ds, "TIPOEVENTO");
      e.ReferKind = I(*ds, "REFEREVENTO");
      e.ValorCalculo = N(*ds, "VALORCALCULO");
      e.Descr = S(*ds, "DESCREVENTO");
      e.Fgts = I(*ds, "FGTSMENSAL") || I(*ds, "FGTS13") || I(*ds, "FGTSFERIAS");
      e.Inss = I(*ds, "INSSMENSAL") || I(*ds, "INSS13") || I(*ds, "INSSFERIAS");
      e.Irrf = I(*ds, "IRRFMENSAL") || I(*ds, "IRRF13") || I(*ds, "IRRFFERIAS");
      e.Ferias = I(*ds, "INSSFERIAS") || I(*ds, "FGTSFERIAS") || I(*ds, "IRRFFERIAS");
      e.Decimo = I(*ds, "INSS13") || I(*ds, "FGTS13") || I(*ds, "IRRF13");
      eventos_[e.Codigo] = std::move(e);
    }
  }
  // The event with its calculated values; an event missing from the
  // register keeps only its code and values.
  Evento Com(int codigo, double base, double refer, double valor) const {
    const auto it = eventos_.find(codigo);
    Evento e = it == eventos_.end() ? Evento{} : it->second;
    e.Codigo = codigo;
    e.Base = base;
    e.Refer = refer;
    e.Valor = valor;
    return e;
  }
  bool Existe(int codigo) const { return eventos_.count(codigo) != 0; }
  const std::string& Estrutura(int codigo) const {
    static const std::string kNenhuma;
    const auto it = eventos_.find(codigo);
    return it == eventos_.end() ? kNenhuma : it->second.Estrut;
  }

 private:
  std::unordered_map<int, Evento> eventos_;
};

bool Estrutura(const Evento& e, std::initializer_list<const char*> l) {
  for (const char* x : l)
    if (e.Estrut == x) return true;
  return false;
}

std::vector<TnEventoFalta> EventosFalta(const std::vector<Evento>& eventos) {
  std::vector<TnEventoFalta> r;
  for (const Evento& e : eventos)
    if (EhEstruturaFalta13(e.Estrut)) r.push_back({e.Estrut, e.Base, e.Refer});
  return r;
}

}  // namespace

struct TnColetaHomologNet::Rescisao {
  int Empresa = 0, Contrato = 0, Complementar = 1;
  pl::TDateTime Data = 0, DataAdm = 0;
  int FolhaHoraDia = 1;  // hours-per-day mode of the company
  int TipoSalario = 0;   // TIPOSALARIO in force
  int Estab = 0;
  int Sindicato = 9999;
  const pl::TnClientDataSet* Resc = nullptr;  // the termination row
  int LinhaFunc = 0;                          // the contract's row of the employees cursor
  int LinhaConvencao = 0;                     // the convention's row, 0 when none
  double CargaDiaria = 0;
  std::vector<Evento> EventosResc;
  std::vector<std::pair<std::string, double>> Movim;  // structure, reference
  // The calculated events of the window's monthly periods, by period.
  std::map<int, std::vector<Evento>> EventosPeriodo;
  double PercAdicNot = 0;
  TnEmpregadoHN* Emp = nullptr;
  const pl::TnClientDataSet& Func(const TnCursoresHN& c) const { return c.Funcionario.Ir(LinhaFunc); }
};

namespace {
TnRegistroEventos& RegistroEventos() {
  static thread_local TnRegistroEventos r;
  return r;
}
}  // namespace

double PegarPensaoJudicialPercentual(int empresa, int contrato, pl::TDateTime data, bool fgts) {
  if (fgts) return 0;
  auto ds =
      Sql("SELECT SUM(PERCVALOR) AS PERC FROM PENSAOJUD WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C "
          "AND (DATAINICIAL IS NULL OR DATAINICIAL <= :D) AND (DATAFINAL IS NULL OR DATAFINAL >= :D)",
          {{"E", empresa}, {"C", contrato}, {"D", Data(data)}});
  return Tem(ds) ? N(*ds, "PERC") : 0;
}

double PegarPensaoJudicialPercentual(const TnCursorHN& pensoes, int empresa, int contrato, pl::TDateTime data,
                                     bool fgts) {
  if (fgts) return 0;
  double perc = 0;
  data = pl::DateOf(data);
  for (int n : pensoes.Linhas(empresa, contrato)) {
    const pl::TnClientDataSet& p = pensoes.Ir(n);
    const pl::TField* ini = p.FieldByName("DATAINICIAL");
    const pl::TField* fim = p.FieldByName("DATAFINAL");
    if (!ini->IsNull() && pl::DateOf(ini->AsDateTime()) > data) continue;
    if (!fim->IsNull() && pl::DateOf(fim->AsDateTime()) < data) continue;
    perc += N(p, "PERCVALOR");
  }
  return perc;
}

void TnColetaHomologNet::Registrar(const std::vector<std::string>& erros) {
  for (const std::string& e : erros)
    if (Erro) Erro(e);
}

void TnColetaHomologNet::ErroDe(const Rescisao& r, const std::string& texto) {
  if (Erro) Erro(PrefixoErroHN(r.Empresa, r.Contrato) + texto);
}

int TnColetaHomologNet::Executar() {
  cur_ = std::make_unique<TnCursoresHN>();
  cur_->Carregar(CodigoEmpresa + CodigoFuncContr, DataInicial, DataFinal);
  RegistroEventos() = TnRegistroEventos();
  RegistroEventos().Carregar();
  const pl::TnClientDataSet& rescs = cur_->Rescisao.Dados();
  const int total = cur_->Rescisao.Quantidade();
  if (Inicio) Inicio(total);
  for (int n = 1; n <= total; ++n) {
    cur_->Rescisao.Ir(n);
    Processar();
  }
  (void)rescs;
  // The periods with their event 5002, for the calculation-period check.
  std::set<std::tuple<int, int, int>> com5002;
  const TnCursorHN& ce = cur_->CalculoEvento;
  for (int n = 1; n <= ce.Quantidade(); ++n) {
    const pl::TnClientDataSet& x = ce.Ir(n);
    if (I(x, "CODIGOEVENTO") == 5002) com5002.emplace(I(x, "KE"), I(x, "KC"), I(x, "CODIGOPERCALCULO"));
  }
  periodos_.clear();
  const TnCursorHN& fp = cur_->FuncPerCalculo;
  for (int n = 1; n <= fp.Quantidade(); ++n) {
    const pl::TnClientDataSet& x = fp.Ir(n);
    const int e = I(x, "KE"), c = I(x, "KC"), periodo = I(x, "CODIGOPERCALCULO");
    periodos_.push_back({e, c, periodo, pl::DateOf(x.FieldByName("COMPET")->AsDateTime()),
                         com5002.count({e, c, periodo}) != 0});
  }
  cur_.reset();
  return total;
}

void TnColetaHomologNet::Processar() {
  const TnCursoresHN& c = *cur_;
  const TnRegistroEventos& reg = RegistroEventos();
  Rescisao r;
  r.Resc = &c.Rescisao.Dados();
  const pl::TnClientDataSet& R = *r.Resc;
  r.Empresa = I(R, "CODIGOEMPRESA");
  r.Contrato = I(R, "CODIGOFUNCCONTR");
  r.Complementar = I(R, "COMPLEMENTAR");
  r.Data = pl::DateOf(R.FieldByName("DATARESC")->AsDateTime());
  const bool trocouEmpresa = r.Empresa != empresaAnterior_;
  empresaAnterior_ = r.Empresa;
  if (!c.Funcionario.Posicionar(r.Empresa, r.Contrato)) return;
  r.LinhaFunc = c.Funcionario.Linhas(r.Empresa, r.Contrato).front();
  r.DataAdm = pl::DateOf(r.Func(c).FieldByName("DATAADM")->AsDateTime());
  r.TipoSalario = c.FuncSalario.Vigente(r.Empresa, r.Contrato, "DATAINICIAL", r.Data)
                      ? I(c.FuncSalario.Dados(), "TIPOSALARIO")
                      : 0;
  if (trocouEmpresa)
    folhaHoraDia_ = c.CfgEmpresa.Posicionar(r.Empresa)
                        ? PegarFolhaHoraDia(I(c.CfgEmpresa.Dados(), "FOLHAHORADIA"), r.TipoSalario)
                        : 1;
  r.FolhaHoraDia = folhaHoraDia_;
  r.CargaDiaria = c.FuncEscala.Vigente(r.Empresa, r.Contrato, "DATAINICIAL", pl::EndOfTheMonth(r.Data))
                      ? N(c.FuncEscala.Dados(), "CARGAHORDIARIA")
                      : 0;
  r.Estab = c.FuncLocal.Vigente(r.Empresa, r.Contrato, "DATATRANSF", r.Data)
                ? I(c.FuncLocal.Dados(), "CODIGOESTAB")
                : 0;
  {
    const bool tem = c.FuncSindicato.Vigente(r.Empresa, r.Contrato, "DATAINICIAL", DataFinal);
    const int sind = tem ? I(c.FuncSindicato.Dados(), "CODIGOSIND") : 0;
    r.Sindicato = sind != 0 ? sind : 9999;
  }
  {
    // Termination events and movements of this termination, by event.
    std::vector<std::tuple<int, double, double, double>> evs;
    for (int n : c.RescisaoEvento.Linhas(r.Empresa, r.Contrato)) {
      const pl::TnClientDataSet& x = c.RescisaoEvento.Ir(n);
      if (I(x, "COMPLEMENTAR") != r.Complementar) continue;
      evs.emplace_back(I(x, "CODIGOEVENTO"), N(x, "BASEEVENTO"), N(x, "REFEREVENTO"), N(x, "VALOREVENTO"));
    }
    std::stable_sort(evs.begin(), evs.end(),
                     [](const auto& a, const auto& b) { return std::get<0>(a) < std::get<0>(b); });
    for (const auto& [ev, base, ref, valor] : evs)
      if (reg.Existe(ev)) r.EventosResc.push_back(reg.Com(ev, base, ref, valor));
    for (int n : c.RescisaoMovim.Linhas(r.Empresa, r.Contrato)) {
      const pl::TnClientDataSet& m = c.RescisaoMovim.Ir(n);
      if (I(m, "COMPLEMENTAR") != r.Complementar || !reg.Existe(I(m, "CODIGOEVENTO"))) continue;
      r.Movim.emplace_back(reg.Estrutura(I(m, "CODIGOEVENTO")), N(m, "REFEREVENTO"));
    }
  }
  {
    // Calculated events of the monthly periods of the window.
    const TnJanelaCritica j = JanelaCritica(r.Data, r.DataAdm);
    std::map<int, std::vector<std::tuple<int, double, double, double>>> porPeriodo;
    for (int n : c.CalculoEvento.Linhas(r.Empresa, r.Contrato)) {
      const pl::TnClientDataSet& x = c.CalculoEvento.Ir(n);
      porPeriodo[I(x, "CODIGOPERCALCULO")].emplace_back(I(x, "CODIGOEVENTO"), N(x, "BASEEVENTO"),
                                                        N(x, "REFEREVENTO"), N(x, "VALOREVENTO"));
    }
    for (int n : c.FuncPerCalculo.Linhas(r.Empresa, r.Contrato)) {
      const pl::TnClientDataSet& p = c.FuncPerCalculo.Ir(n);
      const pl::TDateTime compet = pl::DateOf(p.FieldByName("COMPET")->AsDateTime());
      if (I(p, "CODIGOTIPOCALC") != 1 || compet < j.Inicio || compet > j.Fim) continue;
      auto it = porPeriodo.find(I(p, "CODIGOPERCALCULO"));
      std::vector<Evento>& v = r.EventosPeriodo[I(p, "CODIGOPERCALCULO")];
      if (it == porPeriodo.end()) continue;
      std::stable_sort(it->second.begin(), it->second.end(),
                       [](const auto& a, const auto& b) { return std::get<0>(a) < std::get<0>(b); });
      for (const auto& [ev, base, ref, valor] : it->second)
        if (reg.Existe(ev)) v.push_back(reg.Com(ev, base, ref, valor));
    }
  }

  const TnRegistroHN iniciais = DadosIniciais(r);
  TnGrupoHN* g = trocouEmpresa ? nullptr : grupos_.Localizar(r.Empresa, iniciais);
  if (!g) {
    if (r.Estab == 0) {
      ErroDe(r, " não possuí histórico de local!");
      return;
    }
    Registrar(CamposNulosHN(iniciais, "Dados Iniciais", {"A"}, r.Empresa, r.Contrato));
    g = &grupos_.Abrir(r.Empresa, iniciais);
    pl::TNomeArquivo nome;
    nome.SetCfgNome(CfgNomeArq);
    nome.SetCodigoEmpresa(r.Empresa);
    nome.SetCodigoEstab(r.Estab);
    nome.SetCodigoFuncContr(r.Contrato);
    nome.SetCompet(pl::StartOfTheMonth(r.Data));
    g->NomeArquivo = nome.MontarNomeArquivo() + ".xml";
    Empregador(*g, r);
  }
  g->Empregados.emplace_back();
  TnEmpregadoHN& e = g->Empregados.back();
  e.CodigoEmpresa = r.Empresa;
  e.CodigoFuncContr = r.Contrato;
  r.Emp = &e;
  Empregado(e, r);
  ContratoTrabalho(e, r);
  Ferias(e, r);
  Decimos(e, r);
  Movimentos(e, r);
  Financeiro(*g, e, r);
  Descontos(*g, e, r);
  if (Processada) Processada(r.Empresa, r.Contrato, S(r.Func(c), "NOMEFUNC"));
}

TnRegistroHN TnColetaHomologNet::DadosIniciais(Rescisao& r) {
  const TnCursoresHN& c = *cur_;
  const pl::TnClientDataSet& R = *r.Resc;
  TnRegistroHN d;
  const int a = I(R, "CUMPRIUJORNADAINTEGRALSEMAFAST"), b = I(R, "JORNADATRABSABCOMPENSEMAFAST");
  d["A"] = a == 0 ? 2 : a;
  d["B"] = b == 0 ? 2 : b;
  const int cgk = r.Sindicato == 9999 ? 1 : 2;
  d["C"] = d["G"] = d["K"] = cgk;
  int meses = 0, maiores = 0, tipoMedia = 0;
  if (cgk == 2) {
    // The union's convention of the newest calculation period in the window,
    // else the latest one in force at the termination.
    const TnJanelaCritica j = JanelaCritica(r.Data, r.DataAdm);
    pl::TDateTime dataConv = r.Data, competConv = 0;
    bool achou = false;
    for (int n : c.FuncPerCalculo.Linhas(r.Empresa, r.Contrato)) {
      const pl::TnClientDataSet& p = c.FuncPerCalculo.Ir(n);
      const pl::TDateTime compet = pl::DateOf(p.FieldByName("COMPET")->AsDateTime());
      if (compet < j.Inicio || compet > j.Fim || p.FieldByName("DATASINDCONVENCAO")->IsNull()) continue;
      if (!achou || compet > competConv) {
        achou = true;
        competConv = compet;
        dataConv = p.FieldByName("DATASINDCONVENCAO")->AsDateTime();
      }
    }
    if (c.SindConvencao.Vigente(r.Sindicato, 0, "DATAINICIAL", dataConv)) {
      const pl::TnClientDataSet& conv = c.SindConvencao.Dados();
      r.LinhaConvencao = conv.RecNo();
      meses = I(conv, "MESESMEDIAVALVAR");
      maiores = I(conv, "MAIORESMEDIAVALVAR");
      tipoMedia = I(conv, "TIPOMEDIAVALVAR");
      r.PercAdicNot = N(conv, "PERCADICNOT");
    }
    const int dd = meses < 12 ? 1 : 2;
    d["D"] = dd;
    if (dd == 1) {
      d["E"] = meses;
      d["F"] = maiores;
    }
    const int h = tipoMedia == 1 ? 2 : 1;
    d["H"] = h;
    if (h == 1) {
      d["I"] = meses;
      d["J"] = maiores;
    }
    d["L"] = meses;
    d["M"] = maiores;
  }
  int n = I(R, "DIASAVINDEN") + I(R, "DIASAVISOTRAB") + I(R, "DIASAVISOREAVIDO");
  if (cgk == 2) {
    const std::vector<int>& regras = c.SindAviso.Linhas(r.Sindicato);
    if (!regras.empty()) {
      // Years of service by the notice's own count of months.
      const int anos = CalcularTempoServico(r.Empresa, r.Contrato, r.DataAdm, r.Data) / 12;
      for (int l : regras) {
        const pl::TnClientDataSet& x = c.SindAviso.Ir(l);
        if (I(x, "TIPOAVISO") == 1 && anos >= I(x, "ANOSTRAB")) n = I(x, "DIAS");
      }
    }
  }
  d["N"] = n;
  return d;
}

void TnColetaHomologNet::Empregador(TnGrupoHN& g, Rescisao& r) {
  const TnCursoresHN& c = *cur_;
  TnRegistroHN d;
  if (c.Estab.Posicionar(r.Empresa, r.Estab)) {
    const pl::TnClientDataSet& E = c.Estab.Dados();
    d["1"] = I(E, "TIPOINSCR") - 1;
    d["2"] = Zeros(Digitos(S(E, "INSCRFEDERAL")), 14);
    d["3"] = V(E, "NOMEESTAB");
    d["4"] = Txt(Digitos(S(E, "CEPENDERESTAB")));
    d["5"] = Txt(pl::Trim(S(E, "DESCRTIPOLOGR") + " " + S(E, "ENDERESTAB")));
    d["6"] = V(E, "NUMENDERESTAB");
    d["7"] = V(E, "COMPLENDERESTAB");
    d["8"] = V(E, "BAIRROENDERESTAB");
    d["9"] = V(E, "NOMEMUNIC");
    d["10"] = V(E, "SIGLAESTADO");
    d["11"] = Txt(Zeros(Digitos(S(E, "CODIGOATIVFEDERAL")), 7));
  }
  if (c.EstabSind.Posicionar(r.Empresa, r.Estab) &&
      c.Sindicato.Posicionar(I(c.EstabSind.Dados(), "CODIGOSIND"))) {
    const pl::TnClientDataSet& s = c.Sindicato.Dados();
    d["12"] = PegarPorteEmp(r.Empresa, r.Data) == 2 ? std::string("37115367003500")
                                                    : Zeros(Digitos(S(s, "INSCRFEDERAL")), 14);
    d["13"] = Txt(Digitos(S(s, "CODIGOSINDMTE")));
  }
  if (!r.Resc->FieldByName("CODIGOOUTEMP")->IsNull() && c.OutraEmpresa.Posicionar(I(*r.Resc, "CODIGOOUTEMP"))) {
    const pl::TnClientDataSet& oe = c.OutraEmpresa.Dados();
    d["14"] = I(oe, "TIPOINSCR") - 1;
    d["15"] = Zeros(Digitos(S(oe, "INSCRFEDERAL")), 14);
  }
  const auto erros = CamposNulosHN(
      d, "Empregador", {"1", "2", "3", "4", "5", "6", "8", "10", "11", "12", "13"}, r.Empresa, r.Contrato);
  Registrar(erros);
  if (erros.empty()) g.Empregadores.push_back(std::move(d));
}

void TnColetaHomologNet::Empregado(TnEmpregadoHN& e, Rescisao& r) {
  const TnCursoresHN& c = *cur_;
  TnRegistroHN d;
  {
    const pl::TnClientDataSet& F = r.Func(c);
    d["16"] = Txt(Digitos(S(F, "PISFUNC")));
    d["17"] = Txt(Digitos(S(F, "CPFFUNC")));
    d["18"] = V(F, "NOMEFUNC");
    d["19"] = D(F, "DATANASC");
  }
  if (c.Mae.Posicionar(r.Empresa, r.Contrato)) d["20"] = V(c.Mae.Dados(), "NOMEDEPEND");
  const pl::TnClientDataSet& F = r.Func(c);
  const std::string cep = Digitos(S(F, "CEPFUNC"));
  d["21"] = Txt(cep);
  if (!cep.empty() && cep.size() != 8) ErroDe(r, " CEP está incompleto!");
  d["22"] = Txt(pl::Trim(S(F, "LOGRADFUNC") + " " + S(F, "ENDERFUNC")));
  d["23"] = V(F, "NUMEROENDER");
  d["24"] = V(F, "COMPLENDER");
  d["25"] = V(F, "BAIRROFUNC");
  d["26"] = V(F, "NOMEMUNIC");
  d["27"] = V(F, "SIGLAESTADO");
  {
    const std::vector<int> ctps = c.FuncCtps.LinhasPorData(r.Empresa, r.Contrato, "DATAINICIAL");
    if (!ctps.empty()) {
      const pl::TnClientDataSet& x = c.FuncCtps.Ir(ctps.front());
      d["28"] = V(x, "NUMEROCTPS");
      d["29"] = V(x, "SERIECTPS");
      d["30"] = V(x, "SIGLAESTADOCTPS");
    }
  }
  if (c.FuncCargo.Vigente(r.Empresa, r.Contrato, "DATAINICIAL", r.Data))
    d["31"] = Txt(Digitos(S(c.FuncCargo.Dados(), "CBO")));
  else
    ErroDe(r, " não possuí histórico de cargo!");
  if (r.LinhaConvencao) {
    if (c.Sindicato.Posicionar(r.Sindicato)) {
      const pl::TnClientDataSet& s = c.Sindicato.Dados();
      d["32"] = Txt(Digitos(S(s, "INSCRFEDERAL")));
      d["33"] = Txt(Digitos(S(s, "CODIGOSINDMTE")));
    }
    const int mes = I(c.SindConvencao.Ir(r.LinhaConvencao), "MESDATABASE");
    if (mes >= 1 && mes <= 12) d["34"] = Data(pl::EncodeDate(2100, mes, 1));
  }
  const auto erros = CamposNulosHN(
      d, "Empregado",
      {"16", "18", "19", "21", "22", "23", "25", "26", "27", "28", "29", "30", "31", "32", "33", "34"},
      r.Empresa, r.Contrato);
  Registrar(erros);
  e.Empregado = std::move(d);
  e.TemEmpregado = erros.empty();
}

void TnColetaHomologNet::ContratoTrabalho(TnEmpregadoHN& e, Rescisao& r) {
  const TnCursoresHN& c = *cur_;
  const pl::TnClientDataSet& R = *r.Resc;
  TnRegistroHN d;
  d["35"] = Data(r.DataAdm);
  const int forma = I(r.Func(c), "FORMACALCULO");
  double minutos = 0;
  if (forma != 2) {
    if (c.FuncEscala.Vigente(r.Empresa, r.Contrato, "DATAINICIAL", r.Data))
      minutos += N(c.FuncEscala.Dados(), "CARGAHORSEMANAL");
    else if (forma == 1)
      ErroDe(r, " não possuí histórico de escala!");
  }
  if (forma != 1) {
    // Every teacher-hours row of the latest start not after the termination.
    bool achou = false;
    if (c.FuncHorProf.Vigente(r.Empresa, r.Contrato, "DATAINICIAL", r.Data)) {
      const pl::TDateTime inicio = pl::DateOf(c.FuncHorProf.Dados().FieldByName("DATAINICIAL")->AsDateTime());
      for (int n : c.FuncHorProf.Linhas(r.Empresa, r.Contrato)) {
        const pl::TnClientDataSet& x = c.FuncHorProf.Ir(n);
        if (pl::DateOf(x.FieldByName("DATAINICIAL")->AsDateTime()) != inicio) continue;
        minutos += N(x, "NUMEROHORAS");
        achou = true;
      }
    }
    if (!achou && forma == 2) ErroDe(r, " não possuí histórico de horas para professor!");
  }
  d["36"] = JornadaSemanalHN(std::llround(minutos));
  d["37"] = D(R, "DATAAVISOPREVIO");
  d["381"] = Data(r.Data);
  d["382"] = D(R, "DATAPGTORESC");
  // The ministry's cause code is text ("SJ2", "JC2"...).
  d["39"] = R.FieldByName("CAUSAAFASTHOMOLOGNET")->IsNull() ? pl::Variant::Null()
                                                            : pl::Variant(S(R, "CAUSAAFASTHOMOLOGNET"));
  d["40"] = R.FieldByName("TIPOCONTRHOMOLOGNET")->IsNull() ? pl::Variant::Null()
                                                           : pl::Variant(I(R, "TIPOCONTRHOMOLOGNET"));
  d["41"] = I(R, "NOVOEMPREGOAVPREVIO") == 1 ? 1 : 2;
  d["42"] = I(R, "DISPENSAAVPREVIO") == 1 ? 1 : 2;
  static const std::initializer_list<const char*> kPensao = {"97.02.01", "97.02.03", "97.02.05", "97.02.06"};
  bool pensaoMovim = false;
  for (const auto& [estrut, ref] : r.Movim)
    for (const char* x : kPensao) pensaoMovim = pensaoMovim || estrut == x;
  double perc =
      pensaoMovim ? 0 : PegarPensaoJudicialPercentual(c.PensaoJud, r.Empresa, r.Contrato, r.Data, false);
  double valor = 0;
  if (perc == 0)
    for (const Evento& ev : r.EventosResc)
      if (Estrutura(ev, kPensao)) valor += ev.Valor;
  d["431"] = std::max(0.0, perc);
  d["4311"] = std::max(0.0, valor);
  d["432"] = std::max(0.0, PegarPensaoJudicialPercentual(c.PensaoJud, r.Empresa, r.Contrato, r.Data, true));
  const pl::TnClientDataSet& F = r.Func(c);
  d["44"] = V(F, "CATEGORIA");
  int dependentes = 0;
  for (int n : c.DependIR.Linhas(r.Empresa, r.Contrato)) {
    const pl::TnClientDataSet& x = c.DependIR.Ir(n);
    const pl::TField* ini = x.FieldByName("DATAINICIAL");
    const pl::TField* fim = x.FieldByName("DATAFINAL");
    if (ini->IsNull() || pl::DateOf(ini->AsDateTime()) > r.Data) continue;
    if (!fim->IsNull() && pl::DateOf(fim->AsDateTime()) < r.Data) continue;
    ++dependentes;
  }
  d["45"] = dependentes;
  double salFam = 0;
  for (const Evento& ev : r.EventosResc)
    if (ev.Estrut == "01.01.14.01") salFam = ev.Refer;
  d["46"] = std::max(0, static_cast<int>(salFam));
  const pl::TnClientDataSet& F2 = r.Func(c);
  const int tipo = static_cast<int>(NumeroHN(d, "40"));
  if (tipo == 2 || tipo == 3)
    d["47"] = Data(pl::IncDay(r.DataAdm, I(F2, "DIACONTREXP") + I(F2, "DIAPRORROGCONTREXP") - 1));
  if (c.TipoContrato.Posicionar(I(F2, "CODIGOTIPOCONTR"))) {
    const std::string t = S(c.TipoContrato.Dados(), "TIPOCONTR");
    d["48"] = t == "03" ? 1 : 2;
    d["49"] = t == "07" ? 2 : 1;
  }
  const auto erros = CamposNulosHN(
      d, "Contrato de Trabalho",
      {"35", "36", "381", "382", "39", "40", "431", "4311", "432", "44", "45", "46", "48", "49"}, r.Empresa,
      r.Contrato);
  Registrar(erros);
  e.Contrato = std::move(d);
  e.TemContrato = erros.empty();
}

namespace {

// Days of the leaves from the start of the termination year to the
// termination whose situation does not keep the 13th twelfth (type 27 or 99,
// "AvoSup15Dias13" 0); `bloqueia` tells a situation of those types with 1.
int DiasAfastamentos(const TnCursorHN& afast, int empresa, int contrato, pl::TDateTime resc, bool& bloqueia,
                     std::map<int, int>* porMes) {
  const pl::TDateTime inicioAno = pl::StartOfTheYear(resc);
  int dias = 0;
  bloqueia = false;
  for (int n : afast.Linhas(empresa, contrato)) {
    const pl::TnClientDataSet& af = afast.Ir(n);
    const pl::TDateTime ini = pl::DateOf(af.FieldByName("DATAAFAST")->AsDateTime());
    if (ini < inicioAno || ini > resc) continue;
    const std::string tipo = S(af, "TIPOSIT");
    if (tipo != "27" && tipo != "99") continue;
    if (S(af, "AVOSUP15DIAS13") == "1") {
      bloqueia = true;
      continue;
    }
    const pl::TDateTime fim = af.FieldByName("DATATERMINO")->IsNull()
                                  ? resc
                                  : std::min(resc, pl::DateOf(af.FieldByName("DATATERMINO")->AsDateTime()));
    const int d = std::max(0, pl::DaysBetween(ini, fim) + 1);
    dias += d;
    if (porMes) (*porMes)[pl::MonthOf(ini)] += d;
  }
  return dias;
}

}  // namespace

void TnColetaHomologNet::Ferias(TnEmpregadoHN& e, Rescisao& r) {
  const TnCursoresHN& c = *cur_;
  const std::vector<int> periodos = c.PeriodoAquis.LinhasPorData(r.Empresa, r.Contrato, "DATAINICIAL");
  if (periodos.empty()) {
    if (Erro)
      Erro("Verificar Período Aquisitivo do funcionário: " + std::to_string(r.Contrato) +
           ". Não possui dados.");
    return;
  }
  for (std::size_t i = 0; i < periodos.size() && e.Ferias.size() < 7; ++i) {
    const pl::TnClientDataSet& pa = c.PeriodoAquis.Ir(periodos[i]);
    const pl::TDateTime ini = pl::DateOf(pa.FieldByName("DATAINICIAL")->AsDateTime());
    if (ini > r.Data) continue;
    TnRegistroHN d;
    d["50"] = Data(ini);
    d["51"] = D(pa, "DATAFINAL");
    const int sit = I(pa, "SITPERIODO");
    d["52"] = sit == 1 ? 2 : 1;
    double faltas = N(pa, "DIASFALTAS");
    if (sit == 3) {
      d["51"] = Data(pl::IncDay(pl::IncYear(ini, 1), -1));
      d["52"] = 2;
      bool bloqueia = false;
      const int dias = DiasAfastamentos(c.Afastamento, r.Empresa, r.Contrato, r.Data, bloqueia, nullptr);
      double ref = 0;
      for (const auto& [estrut, rf] : r.Movim)
        for (const char* x : {"02.07.01.01", "02.07.02.01", "02.07.01.03", "02.07.02.03", "02.07.01.04",
                              "02.07.02.04", "02.07.01.05", "02.07.02.05", "02.07.01.06", "02.07.02.06"})
          if (estrut == x) ref += rf;
      faltas = dias + (bloqueia ? 0 : std::trunc(ref / 440));
    }
    d["53"] = std::max(0.0, faltas);
    const auto erros =
        CamposNulosHN(d, "Férias do Empregado", {"50", "51", "52", "53"}, r.Empresa, r.Contrato);
    Registrar(erros);
    if (erros.empty()) e.Ferias.push_back(std::move(d));
  }
}

void TnColetaHomologNet::Decimos(TnEmpregadoHN& e, Rescisao& r) {
  const TnCursoresHN& c = *cur_;
  const TnJanelaCritica j = JanelaCritica(r.Data, r.DataAdm);
  // Periods of the window newest first.
  std::vector<std::tuple<pl::TDateTime, int, int>> periodos;  // competence, type, period
  for (int n : c.FuncPerCalculo.Linhas(r.Empresa, r.Contrato)) {
    const pl::TnClientDataSet& p = c.FuncPerCalculo.Ir(n);
    const pl::TDateTime compet = pl::DateOf(p.FieldByName("COMPET")->AsDateTime());
    if (compet < j.Inicio || compet > j.Fim) continue;
    periodos.emplace_back(compet, I(p, "CODIGOTIPOCALC"), I(p, "CODIGOPERCALCULO"));
  }
  std::stable_sort(periodos.begin(), periodos.end(),
                   [](const auto& a, const auto& b) { return std::get<0>(a) > std::get<0>(b); });
  for (const auto& [compet, tipo, per] : periodos) {
    if (e.Decimos.size() >= 5) break;
    if (tipo != 21 && tipo != 23) continue;
    if (pl::YearOf(compet) == pl::YearOf(r.Data)) continue;
    e.Decimos.push_back({{"54", Data(compet)}, {"55", 1}});
  }
  // Absences of the termination year, by month.
  std::map<int, int> meses;
  meses[pl::MonthOf(r.Data)] = 0;
  const pl::TDateTime inicioAno = pl::StartOfTheYear(r.Data);
  for (const auto& [compet, tipo, per] : periodos)
    if (tipo == 1 && compet >= inicioAno) meses[pl::MonthOf(compet)] += 0;
  if (CalculoFaltas == 1 || CalculoFaltas == 2) {
    bool bloqueia = false;
    DiasAfastamentos(c.Afastamento, r.Empresa, r.Contrato, r.Data, bloqueia, &meses);
  } else if (CalculoFaltas >= 3 && CalculoFaltas <= 5) {
    // The absence days of each month's calculated events, and of the
    // termination's own events for its month, with the schedule's daily
    // hours at the end of the month.
    bool bloqueia = false;
    DiasAfastamentos(c.Afastamento, r.Empresa, r.Contrato, r.Data, bloqueia, nullptr);
    if (!bloqueia) {
      auto carga = [&](pl::TDateTime compet) {
        return c.FuncEscala.Vigente(r.Empresa, r.Contrato, "DATAINICIAL", pl::EndOfTheMonth(compet))
                   ? N(c.FuncEscala.Dados(), "CARGAHORDIARIA")
                   : 0.0;
      };
      for (const auto& [compet, tipo, per] : periodos) {
        if (tipo != 1 || compet < inicioAno) continue;
        const auto it = r.EventosPeriodo.find(per);
        if (it == r.EventosPeriodo.end()) continue;
        meses[pl::MonthOf(compet)] += PegarDiasFaltas(EventosFalta(it->second), r.FolhaHoraDia, carga(compet));
      }
      meses[pl::MonthOf(r.Data)] += PegarDiasFaltas(EventosFalta(r.EventosResc), r.FolhaHoraDia, r.CargaDiaria);
    }
  }
  for (const auto& [mes, dias] : meses)
    e.Faltas13.push_back({{"57", Data(pl::EncodeDate(pl::YearOf(r.Data), mes, 1))}, {"58", dias}});
}

void TnColetaHomologNet::Movimentos(TnEmpregadoHN& e, Rescisao& r) {
  const TnCursoresHN& c = *cur_;
  for (int n : c.Afastamento.Linhas(r.Empresa, r.Contrato)) {
    const pl::TnClientDataSet& af = c.Afastamento.Ir(n);
    if (I(af, "TIPORETORNOHOMOLOGNET") == 0) continue;
    const pl::TDateTime ini = pl::DateOf(af.FieldByName("DATAAFAST")->AsDateTime());
    const int lic = I(af, "DIASLICMEDICA");
    e.Movimentos.push_back(
        {{"59", V(af, "TIPOAFASTHOMOLOGNET")}, {"60", Data(lic > 0 ? pl::IncDay(ini, lic) : ini)}});
    e.Movimentos.push_back({{"59", I(af, "TIPORETORNOHOMOLOGNET")}, {"60", D(af, "DATATERMINO")}});
  }
}

}  // namespace staffdesk

namespace staffdesk {

namespace {

// The working values of the month being walked.
struct Mes {
  TnSalarioHN* Sal = nullptr;
  int TipoSalario = 2;  // HomologNet salary type (63)
  double ValorHora = 0, ValorDia = 0;
  bool Rescisao = false;
  int DiasTrab = 0;
  int DiasMes = 30;
  const std::vector<Evento>* Eventos = nullptr;
};

double Referencia(const Mes& m, const Evento& ev) {
  for (const Evento& x : *m.Eventos)
    if (x.Codigo == 5002) return x.Refer;
  (void)ev;
  return 0;
}

}  // namespace

void TnColetaHomologNet::Financeiro(TnGrupoHN& g, TnEmpregadoHN& e, Rescisao& r) {
  const pl::TnClientDataSet& R = *r.Resc;
  TnRegistroHN fin;
  fin["71"] = R.FieldByName("REMUNRESC")->IsNull() ? pl::Variant(0.0) : pl::Variant(N(R, "REMUNRESC"));
  const TnCursoresHN& c = *cur_;
  std::vector<pl::TDateTime> feriados;
  {
    const pl::TDateTime inicio = pl::StartOfTheMonth(r.Data);
    // The employee's holiday table matters only when some table has a
    // holiday in the days counted.
    if (c.TemFeriadoEntre(inicio, r.Data)) {
      const int tabela = PegarTabelaFeriado(r.Empresa, r.Contrato, r.Data);
      for (int n : c.Feriado.Linhas(tabela)) {
        const pl::TDateTime d = pl::DateOf(c.Feriado.Ir(n).FieldByName("DATAFERIADO")->AsDateTime());
        if (d >= inicio && d <= r.Data) feriados.push_back(d);
      }
    }
  }
  fin["76"] = QuantidadeDsrHN(r.Data, feriados);
  const auto erros = CamposNulosHN(fin, "Dados Financeiros", {"71", "76"}, r.Empresa, r.Contrato);
  Registrar(erros);
  if (erros.empty()) e.Financeiro = fin;

  const int tipoSal = TipoSalarioHN(r.TipoSalario);
  const int diasTrab = I(R, "DIASTRAB");
  const bool sabCompensado = I(R, "JORNADATRABSABCOMPENSEMAFAST") == 1;

  // The additional's percentage in force at the end of the month (else the
  // latest), or the annuity of the employee, else of the company, else of
  // the union.
  auto percentual = [&](int codigo, pl::TDateTime fimMes) -> std::pair<std::optional<double>, int> {
    if (codigo == 13 || codigo == 14 || codigo == 19) {
      bool tem = c.FuncAdicional.Vigente(r.Empresa, r.Contrato, "DATAINICIAL", fimMes);
      if (!tem) {
        const std::vector<int> l = c.FuncAdicional.LinhasPorData(r.Empresa, r.Contrato, "DATAINICIAL");
        if (!l.empty()) {
          c.FuncAdicional.Ir(l.front());
          tem = true;
        }
      }
      if (!tem) return {std::nullopt, 0};
      const char* col = codigo == 13 ? "PERCINSALUB" : codigo == 14 ? "PERCPERICUL" : "PERCTRANSF";
      return {N(c.FuncAdicional.Dados(), col), 0};
    }
    if (codigo == 18) {
      if (c.FuncAnuidade.Vigente(r.Empresa, r.Contrato, "INICIOANUIDADE", fimMes))
        return {N(c.FuncAnuidade.Dados(), "PERCANUIDADE"), I(c.FuncAnuidade.Dados(), "TIPOANUIDADE")};
      if (c.EmpresaAnuidade.Posicionar(r.Empresa))
        return {N(c.EmpresaAnuidade.Dados(), "PERCANUIDADE"), I(c.EmpresaAnuidade.Dados(), "TIPOANUIDADE")};
      if (c.SindicatoAnuidade.Posicionar(r.Sindicato))
        return {N(c.SindicatoAnuidade.Dados(), "PERCANUIDADE"), I(c.SindicatoAnuidade.Dados(), "TIPOANUIDADE")};
    }
    return {std::nullopt, 0};
  };

  auto externa = [&](Mes& m, int codigo, double valor, const Evento& ev, const std::string& descr) {
    TnRegistroHN& x = m.Sal->RubricaExterna(codigo);
    x["73"] = NumeroHN(x, "73") + valor;
    x["74"] = IncidenciaTributacaoHN(ev.Fgts, ev.Inss, ev.Irrf);
    x["75"] = IndicadorIntegracaoHN(ev.Ferias, ev.Decimo);
    g.AdicionarCodigo(2, std::to_string(codigo), descr);
  };

  auto despachar = [&](Mes& m, const Evento& ev, pl::TDateTime fimMes) {
    using R = pl::TnRegraHomolognet;
    const pl::TnEventoHomolognet cat = pl::EventoHomolognet(ev.CodigoHN);
    const int c = cat.CodigoRubrica;
    if (cat.Regra == R::Nenhuma) return;
    const double refCampo =
        (r.FolhaHoraDia == 1 || cat.Regra == R::HoraExtra || cat.Regra == R::AdicionalNoturno) ? ev.Refer : ev.Base;
    if (cat.Regra == R::HorasBase) {
      double a = 1;
      if (m.Rescisao && r.TipoSalario != 1 && sabCompensado && diasTrab > 1) a = diasTrab / (diasTrab - 1.0);
      if (m.TipoSalario == 1) {
        TnRegistroHN& x = m.Sal->Rubrica(5);
        x["70"] = NumeroHN(x, "70") + refCampo / a;
      } else if (m.TipoSalario == 3) {
        TnRegistroHN& x = m.Sal->Rubrica(35);
        if (r.FolhaHoraDia == 1)
          x["70"] = NumeroHN(x, "70") + (r.CargaDiaria > 0 ? refCampo / a / r.CargaDiaria : 0);
        else
          x["70"] = ev.Refer / a;
      }
      m.Sal->Dados["62"] =
          std::max(NumeroHN(m.Sal->Dados, "62"), double(FormacaoEventoHN(ev.Codigo, 5, m.TipoSalario)));
      return;
    }
    if (cat.Regra == R::Externa) {
      if (ev.TipoEvento == 1 || ev.TipoEvento == 2) externa(m, c, ev.Valor, ev, ev.Descr);
      return;
    }
    if (cat.Regra == R::Desconto) return;
    TnRegistroHN& x = m.Sal->Rubrica(c, cat.Regra == R::HoraExtra);
    switch (cat.Regra) {
      case R::Salario:
        if (m.TipoSalario == 1)
          x["65"] = m.ValorHora;
        else if (m.TipoSalario == 2)
          x["65"] = NumeroHN(x, "65") + ev.Valor;
        else
          x["65"] = m.ValorDia;
        break;
      case R::Comissao:
        if (ValorHN(x, "66").IsClear()) x["66"] = std::to_string(c);
        x["67"] = NumeroHN(x, "67") + ev.Base;
        x["68"] = ev.Refer <= 0 ? 1.0 : NumeroHN(x, "68") + ev.Refer;
        g.AdicionarCodigo(1, std::to_string(c), ev.Descr);
        break;
      case R::HoraExtra: {
        const bool extra = Estrutura(ev, {"01.01.08.02", "01.01.09.02"});
        if (m.Rescisao && extra) {
          m.Sal->Rubricas.pop_back();
          return;
        }
        if (ev.Refer <= 0) {
          m.Sal->Rubricas.pop_back();
          externa(m, pl::EventoHomolognet(pl::kEventoHomolognetOutros).CodigoRubrica, ev.Valor, ev, ev.Descr);
          return;
        }
        if (extra) {
          if (m.ValorHora != 0 && std::fabs(ev.Base - m.ValorHora) < 0.005)
            x["69"] = 0.01;
          else if (m.ValorHora != 0)
            x["69"] = NumeroHN(x, "69") + std::fabs(pl::RoundValor(ev.Base * 100 / m.ValorHora - 100, 2));
        } else {
          x["69"] = NumeroHN(x, "69") + ev.ValorCalculo;
        }
        x["70"] = NumeroHN(x, "70") + refCampo;
        if (NumeroHN(x, "69") == 0) x["69"] = 100;
        break;
      }
      case R::SomaForaRescisao:
        if (!(m.Rescisao && ev.Estrut == "01.01.07.02")) x["65"] = NumeroHN(x, "65") + ev.Valor;
        break;
      case R::AdicionalNoturno: {
        double p = NumeroHN(x, "69") + r.PercAdicNot;
        x["69"] = p == 0 ? 100 : p;
        double h = 0;
        for (const Evento& o : *m.Eventos)
          if (o.Estrut.rfind(m.Rescisao ? "05.01.02" : "01.01.02", 0) == 0) h += o.Refer;
        x["70"] = NumeroHN(x, "70") + h;
        if (NumeroHN(x, "70") == 0) externa(m, pl::EventoHomolognet(pl::kEventoHomolognetOutros).CodigoRubrica, ev.Valor, ev, ev.Descr);
        break;
      }
      case R::Percentual: {
        double base = 0;
        if (ev.Refer != 0) {
          if (m.Rescisao) {
            const double dias = m.TipoSalario == 3 ? NumeroHN(x, "70") : m.DiasTrab;
            base = dias != 0 ? (ev.Valor / dias) * m.DiasMes / (ev.Refer / 100) : 0;
          } else {
            base = ev.Valor / (ev.Refer / 100);
          }
        }
        if (base > 0) {
          x["67"] = NumeroHN(x, "67") + base;
          if (NumeroHN(x, "69") <= 0 || NumeroHN(x, "69") != ev.Refer) x["69"] = NumeroHN(x, "69") + ev.Refer;
        } else {
          const auto [perc, tipo] = percentual(c, fimMes);
          const double p = PercentualAdicionalHN(c, perc, tipo);
          x["67"] = NumeroHN(x, "67") + ev.Valor / (p / 100);
          x["69"] = NumeroHN(x, "69") + p;
        }
        break;
      }
      case R::Quantidade:
        if (ev.Base == 0 && ev.Refer == 0) {
          externa(m, pl::EventoHomolognet(pl::kEventoHomolognetOutros).CodigoRubrica, ev.Valor, ev, ev.Descr);
        } else if (ev.ReferKind == 3) {
          x["69"] = NumeroHN(x, "69") + ev.Refer;
          x["70"] = NumeroHN(x, "70") + Referencia(m, ev);
          if (NumeroHN(x, "70") == 0) externa(m, pl::EventoHomolognet(pl::kEventoHomolognetOutros).CodigoRubrica, ev.Valor, ev, ev.Descr);
        } else {
          x["69"] = m.ValorHora != 0 ? pl::RoundValor(ev.Base / m.ValorHora, 2) : 0;
          const double h = Referencia(m, ev);
          if (h != 0)
            x["70"] = NumeroHN(x, "70") + h;
          else
            externa(m, pl::EventoHomolognet(pl::kEventoHomolognetOutros).CodigoRubrica, ev.Valor, ev, ev.Descr);
        }
        break;
      case R::Proporcional:
        if (m.Rescisao) {
          const double dias = m.TipoSalario == 3 ? NumeroHN(x, "70") : m.DiasTrab;
          x["65"] = NumeroHN(x, "65") + ev.Valor / m.DiasMes * dias;
        } else {
          x["65"] = NumeroHN(x, "65") + ev.Valor;
        }
        break;
      case R::SoCodigo:
        break;
      default:
        x["65"] = NumeroHN(x, "65") + ev.Valor;
        break;
    }
    m.Sal->Dados["62"] =
        std::max(NumeroHN(m.Sal->Dados, "62"), double(FormacaoEventoHN(ev.Codigo, c, m.TipoSalario)));
  };

  auto variavel = [&](Mes& m) {
    const int f = static_cast<int>(NumeroHN(m.Sal->Dados, "62"));
    if (f != 2 && f != 3) return;
    double v = 0;
    for (const Evento& ev : *m.Eventos)
      if (ev.Codigo == 5001 && ev.Valor > 0) v = ev.Valor;
    if (v <= 0)
      for (const Evento& ev : *m.Eventos)
        if (ev.Codigo == 5015 && ev.Valor > 0) v = ev.Valor;
    if (v > 0) m.Sal->Rubrica(2, true)["65"] = v;
  };

  auto mes = [&](pl::TDateTime compet, const std::vector<Evento>& eventos, bool rescisao) {
    e.Salarios.emplace_back();
    TnSalarioHN& s = e.Salarios.back();
    s.Dados = {{"61", Data(rescisao ? r.Data : compet)}, {"62", 1}, {"63", tipoSal}};
    Mes m;
    m.Sal = &s;
    m.TipoSalario = tipoSal;
    m.Rescisao = rescisao;
    m.DiasTrab = diasTrab;
    m.DiasMes = pl::DaysInMonth(compet);
    m.Eventos = &eventos;
    for (const Evento& ev : eventos)
      if (ev.Codigo == 5002) {
        m.ValorHora = ev.Base;
        m.ValorDia = ev.Valor / 30;
      }
    for (const Evento& ev : eventos) despachar(m, ev, pl::EndOfTheMonth(compet));
    variavel(m);
    // Weekly hours of a termination of an employee not paid by the hour.
    if (rescisao && r.TipoSalario != 1 && e.TemContrato) {
      double horas = 0;
      for (const TnRegistroHN& x : s.Rubricas) horas += NumeroHN(x, "70");
      const int dias = sabCompensado ? diasTrab - 1 : diasTrab;
      if (horas > 0 && dias > 0) e.Contrato["36"] = JornadaSemanalHN(std::llround(horas / dias * 6));
    }
    const auto errosSal = CamposNulosHN(s.Dados, "Salário", {"61", "62"}, r.Empresa, r.Contrato);
    Registrar(errosSal);
    if (!errosSal.empty()) e.Salarios.pop_back();
  };

  // The monthly periods of the window, newest first.
  const TnJanelaCritica j = JanelaCritica(r.Data, r.DataAdm);
  std::vector<std::pair<pl::TDateTime, int>> periodos;
  for (int n : c.FuncPerCalculo.Linhas(r.Empresa, r.Contrato)) {
    const pl::TnClientDataSet& p = c.FuncPerCalculo.Ir(n);
    const pl::TDateTime compet = pl::DateOf(p.FieldByName("COMPET")->AsDateTime());
    if (I(p, "CODIGOTIPOCALC") != 1 || compet < j.Inicio || compet > j.Fim) continue;
    periodos.emplace_back(compet, I(p, "CODIGOPERCALCULO"));
  }
  std::stable_sort(periodos.begin(), periodos.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  static const std::vector<Evento> kSemEventos;
  for (const auto& [compet, periodo] : periodos) {
    const auto it = r.EventosPeriodo.find(periodo);
    mes(compet, it == r.EventosPeriodo.end() ? kSemEventos : it->second, false);
  }
  mes(pl::StartOfTheMonth(r.Data), r.EventosResc, true);
}

void TnColetaHomologNet::Descontos(TnGrupoHN& g, TnEmpregadoHN& e, Rescisao& r) {
  TnRegistroHN d;
  for (const char* n : {"77", "771", "78", "79", "80", "81", "82", "83", "84", "89", "90", "91", "911", "92"})
    d[n] = 0.0;
  static const std::pair<int, const char*> kCampos[] = {
      {10000, "77"}, {10001, "78"}, {10003, "80"}, {10004, "81"}, {10005, "82"}, {10006, "83"}, {10007, "84"},
      {10008, "88"}, {10009, "89"}, {10010, "90"}, {10011, "91"}, {10012, "92"}, {10013, "771"}};
  for (const Evento& ev : r.EventosResc) {
    const int c = ev.CodigoHN;
    if (c >= 101 && c <= 9999 && ev.TipoEvento == 3) {
      TnRegistroHN* o = nullptr;
      for (TnRegistroHN& x : e.OutrosDescontos)
        if (static_cast<int>(NumeroHN(x, "85")) == c) o = &x;
      if (!o) {
        e.OutrosDescontos.push_back({{"85", c}});
        o = &e.OutrosDescontos.back();
      }
      (*o)["86"] = NumeroHN(*o, "86") + ev.Valor;
      (*o)["87"] = IncidenciaTributacaoHN(ev.Fgts, ev.Inss, ev.Irrf);
      g.AdicionarCodigo(3, std::to_string(c), ev.Descr);
    } else if (c == 10002) {
      d["79"] = r.CargaDiaria > 0 ? pl::RoundValor(ev.Refer / r.CargaDiaria, 0) : 0.0;
    } else if (c >= 10000) {
      for (const auto& [codigo, campo] : kCampos)
        if (codigo == c) d[campo] = NumeroHN(d, campo) + ev.Valor;
    }
  }
  const auto erros = CamposNulosHN(
      d, "Descontos", {"77", "771", "78", "79", "80", "81", "83", "84", "89", "90", "91", "911", "92"},
      r.Empresa, r.Contrato);
  Registrar(erros);
  if (erros.empty()) e.Desconto = std::move(d);
}

}  // namespace staffdesk
