// Vacation-proportional parts of the events of a monthly payroll that also
// pays vacation days: one FERIASEVDCTO row per receipt, event and class
// type, numbered by SEQ within the receipt and event.
#include "wagecore/results/nmoxOGravacaoFeriasEvDcto.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Progresso.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

long Dias(pl::TDateTime d) { return static_cast<long>(std::trunc(d)); }
pl::Variant Data(pl::TDateTime d) { return pl::Variant::FromDate(pl::DateOf(d)); }

const char* const kColunasFeriasEvDcto =
    "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQ, SEQRECIBOFERIAS, CODIGOPERCALCULO, "
    "CODIGOPROFTIPOAULA, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO";

}  // namespace

void OrdenarListFeriasEvDcto(std::vector<std::unique_ptr<TDadosFeriasEvDcto>>& lista) {
  std::stable_sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) {
    if (a->CodigoEvento != b->CodigoEvento) return a->CodigoEvento < b->CodigoEvento;
    const long fa = Dias(a->DataFerias), fb = Dias(b->DataFerias);
    if (fa != fb) return fa < fb;
    return Dias(a->DataInicialPerAquis) < Dias(b->DataInicialPerAquis);
  });
}

bool MesmoReciboFerias(const TDadosFeriasEvDcto& a, const TDadosFerias& r) {
  return a.DataInicialPerAquis == r.DataInicialPerAquis && a.DataInicialFeriasOrig == r.DataInicialFeriasOrig &&
         a.SeqReciboFerias == r.SeqReciboFerias && a.DataInicialFerias == r.DataInicialFerias;
}

void CompletarReciboSemParte(std::vector<std::unique_ptr<TDadosFeriasEvDcto>>& lista,
                             const std::vector<std::unique_ptr<TDadosFerias>>& recibos, int codigoPerCalculo) {
  for (std::size_t i = lista.size(); i-- > 0;) {
    const int evento = lista[i]->CodigoEvento;
    const int tipoAula = lista[i]->CodigoProfTipoAula;
    for (const auto& r : recibos) {
      if (MesmoReciboFerias(*lista[i], *r)) continue;
      const bool existe = std::any_of(lista.begin(), lista.end(), [&](const auto& e) {
        return e->CodigoEvento == evento && e->CodigoProfTipoAula == tipoAula && MesmoReciboFerias(*e, *r);
      });
      if (!existe)
        lista.push_back(std::make_unique<TDadosFeriasEvDcto>(*r, codigoPerCalculo, evento, tipoAula, 0, 0, 0));
    }
  }
}

void TmoxOCalculo::GravarFeriasEvDcto(TnIntegrando integrando) {
  TCalculoContainer& c = *FContainer;
  if (c.FCodigoTipoCalc != tncfNormal || !c.FCalculoComProcessos ||
      (integrando != tiNenhum && integrando != tiRescisao))
    return;
  auto& lista = c.FFeriasEvDcto;
  const auto valorCalculado = [&c](int codigo) {
    TDadosEvento* ev = nullptr;
    c.GetEvento(codigo, ev);
    return ev != nullptr ? ev->Valor : 0.0;
  };

  // The parts of the month's net events come from the vacation procedure.
  for (const int codigo : {5042, 5081}) {
    if (std::any_of(lista.begin(), lista.end(), [codigo](const auto& e) { return e->CodigoEvento == codigo; })) continue;
    if (!(valorCalculado(codigo) > 0)) continue;
    const std::string nome = "moxOProced099";
    TDadoProced* item = nullptr;
    for (auto& p : ListaSOUS)
      if (pl::SameText(p->Nome, nome)) item = p.get();
    if (item == nullptr) item = &EncontrarProced(nome);
    if (!item->Instancia) {
      try {
        item->Instancia = PegarInstancia(nome);
      } catch (const std::exception& e) {
        throw pl::Exception("Abrindo procedimento " + nome + ": " + e.what());
      }
    }
    item->Instancia->Container = &c;
    if (item->Instancia->SetContainer()) item->Instancia->SetContainer()(&c);
    auto* proced = dynamic_cast<TnCalculaValorPropFerias*>(item->Instancia.get());
    // Only a procedure registered under that name by another module fails here.
    if (proced == nullptr)
      throw pl::Exception("Abrindo procedimento " + nome + ": o procedimento não calcula a proporção de férias.");
    proced->CalcularValorPropFerias(codigo);
  }

  CompletarReciboSemParte(lista, c.FDadosFeriasRecibo, c.FCodigoPerCalc);
  pl::TnDMConexao* con = pl::nDMConexao();
  if (!FBlockInsertFeriasEVDcto)
    FBlockInsertFeriasEVDcto = std::make_unique<pl::TCommandInsert>(
        "FERIASEVDCTO", kColunasFeriasEvDcto, con != nullptr ? con->PegarTipoCon() : pl::TTipoCon::FireBird);
  OrdenarListFeriasEvDcto(lista);

  // The event of structure "98.07.02" (the last one in the clone's order).
  int dependente = 0;
  if (auto* clone = c.FCloneCurEventoEstrut.get(); clone != nullptr && clone->Active()) {
    for (clone->First(); !clone->Eof(); clone->Next())
      if (pl::Trim(clone->FieldByName("CODIGOESTRUT")->AsString()) == "98.07.02")
        dependente = clone->FieldByName("CODIGOEVENTO")->AsInteger();
    clone->CancelRange();
  }

  std::string chaveAnterior;
  int seq = 0;
  for (std::size_t i = lista.size(); i-- > 0;) {
    const TDadosFeriasEvDcto& e = *lista[i];
    const int codigo = e.CodigoEvento;
    const bool liquido = codigo == 5042 || codigo == 5081;
    if (!(codigo < 5000 || liquido || codigo == dependente)) continue;
    if (liquido && !(valorCalculado(codigo) > 0 && std::any_of(lista.begin(), lista.end(), [codigo](const auto& x) {
                       return x->CodigoEvento == codigo && x->Valor > 0;
                     })))
      continue;
    const std::string chave =
        "CODIGOEMPRESA          = " + pl::ValorParaSQL(c.FCodigoEmpresa) +
        " and CODIGOPERCALCULO  = " + pl::ValorParaSQL(e.CodigoPerCalculo) +
        " and CODIGOFUNCCONTR   = " + pl::ValorParaSQL(c.FCodigoFuncContr) +
        " and DATAINICIAL       = " + pl::DataParaSQL(e.DataInicialPerAquis) +
        " and DATAINICIALFERIAS = " + pl::DataParaSQL(e.DataInicialFeriasOrig) +
        " and SEQRECIBOFERIAS   = " + pl::ValorParaSQL(e.SeqReciboFerias) +
        " and CODIGOEVENTO      = " + pl::ValorParaSQL(codigo);
    seq = chave != chaveAnterior ? pl::nDMSQLDataSet().PegarProximoCodigoInt("FeriasEvDcto", "SEQ", chave) : seq + 1;
    chaveAnterior = chave;
    FBlockInsertFeriasEVDcto->AddValues(
        {c.FCodigoEmpresa, c.FCodigoFuncContr, Data(e.DataInicialPerAquis), Data(e.DataInicialFeriasOrig), seq,
         e.SeqReciboFerias, e.CodigoPerCalculo > 0 ? pl::Variant(e.CodigoPerCalculo) : pl::Variant::Null(),
         e.CodigoProfTipoAula > 0 ? pl::Variant(e.CodigoProfTipoAula) : pl::Variant::Null(), codigo,
         pl::RoundValor(e.Base, 9), pl::RoundValor(e.Referencia, 2), pl::RoundValor(e.Valor, 2),
         pl::Variant::Null()});
  }
  GravarBlocoCommandInsert(*FBlockInsertFeriasEVDcto);
}

namespace {

const char* const kColunasFeriasEvDctoRecalculo =
    "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQ, SEQRECIBOFERIAS, CODIGOPERCALCULO, "
    "CODIGOPROFTIPOAULA, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO";

// Whether the period has no vacation-part row of the contract's event any
// more (of a receipt, period and event that still exist).
bool EventoFaltante(const pl::TnClientDataSet& ds) {
  auto existe = pl::ExecutarSQL(
      "SELECT X.CODIGOEMPRESA FROM FERIASEVDCTO X"
      " JOIN RECIBOFERIAS RF ON RF.CODIGOEMPRESA = X.CODIGOEMPRESA AND RF.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR"
      " AND RF.DATAINICIAL = X.DATAINICIAL AND RF.DATAINICIALFERIAS = X.DATAINICIALFERIAS"
      " AND RF.SEQRECIBOFERIAS = X.SEQRECIBOFERIAS"
      " JOIN PERIODOCALCULO PC ON X.CODIGOEMPRESA = PC.CODIGOEMPRESA AND X.CODIGOPERCALCULO = PC.CODIGOPERCALCULO"
      " JOIN EVENTO E ON E.CODIGOEVENTO = X.CODIGOEVENTO"
      " WHERE X.CODIGOEMPRESA = :PCODIGOEMPRESA AND X.CODIGOFUNCCONTR = :PCODIGOFUNCCONTR"
      " AND X.CODIGOEVENTO = :PCODIGOEVENTO AND X.CODIGOPERCALCULO = :PCODIGOPERCALCULO",
      pl::Variant({ds.FieldByName("CODIGOEMPRESA")->Value(), ds.FieldByName("CODIGOFUNCCONTR")->Value(),
                   ds.FieldByName("CODIGOEVENTO")->Value(), ds.FieldByName("CODIGOPERCALCULO")->Value()}));
  return existe->IsEmpty();
}

}  // namespace

void TmoxOCalculo::GravarFeriasEvDctoRecalculoImposto() {
  TCalculoContainer& c = *FContainer;
  if (!c.FRecalcular || c.FCodigoTipoCalc != tncfNormal || !(c.FRecalcBaseImpostos || c.FRecalcAcumuladores)) return;
  static const std::string kPrefixo = "Ocorreu um erro ao Inserir Eventos Faltantes na Tabela FeriasEvDcto : ";
  pl::TnDMConexao* con = pl::nDMConexao();
  bool emTransacao = false;
  try {
    if (FProgresso) FProgresso->Progresso("Buscando Eventos Faltantes na Tabela FeriasEvDcto.");
    pl::TnClientDataSet* ds = c.FcurFeriasEvDcto.get();
    const bool temLinhas = ds != nullptr && ds->Active() && !ds->IsEmpty();
    if (FProgresso)
      FProgresso->ConfigurarProgressoParcial(temLinhas ? ds->RecordCount() : 0,
                                             "Inserindo Eventos Faltantes na Tabela FeriasEvDcto.");
    pl::TCommandInsert bloco("FERIASEVDCTO", kColunasFeriasEvDctoRecalculo,
                             con != nullptr ? con->PegarTipoCon() : pl::TTipoCon::FireBird);
    if (con != nullptr) {
      con->StartTransaction(1);
      emTransacao = true;
    }
    if (temLinhas) {
      for (ds->First(); !ds->Eof(); ds->Next()) {
        if (!EventoFaltante(*ds)) continue;
        std::vector<pl::Variant> linha;
        for (const char* campo : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "DATAINICIALFERIAS", "SEQ",
                                  "SEQRECIBOFERIAS", "CODIGOPERCALCULO", "CODIGOPROFTIPOAULA", "CODIGOEVENTO",
                                  "BASEEVENTO", "REFEREVENTO", "VALOREVENTO", "ORIGEMDADO"}) {
          const pl::TField* f = ds->FindField(campo);
          if (f == nullptr || f->IsNull() || (std::string(campo) == "CODIGOPROFTIPOAULA" && f->AsInteger() < 1))
            linha.push_back(pl::Variant::Null());
          else
            linha.push_back(f->Value());
        }
        bloco.AddValues(linha);
        if (FProgresso) FProgresso->IncProgressoParcial();
      }
    }
    GravarBlocoCommandInsert(bloco);
    if (con != nullptr) con->Commit(1);
  } catch (const std::exception& e) {
    if (emTransacao) {
      try {
        con->RollBack(1);
      } catch (...) {
      }
    }
    const std::string mensagem = e.what();
    throw pl::Exception(mensagem.rfind(kPrefixo, 0) == 0 ? mensagem : kPrefixo + mensagem);
  }
}
