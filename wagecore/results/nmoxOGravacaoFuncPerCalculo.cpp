#include "wagecore/results/nmoxOGravacaoFuncPerCalculo.h"

#include <cmath>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/builders/BlockCommand.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"

double PegarValorParcela(const std::map<int, double>& valorParcelamento, pl::TDateTime dataPgto) {
  const auto it = valorParcelamento.find(static_cast<int>(std::floor(dataPgto)));
  return it == valorParcelamento.end() ? 0.0 : it->second;
}

double PegarValorOutrosEventos13(TCalculoContainer& c) {
  for (const auto& ev : c.FEventoCalculado)
    if (ev->CodigoEstrut == "04.06.01.03") return ev->Valor;
  return 0;
}

namespace {
// The calculated event, or null when the employee has none of that code.
const TDadosEvento* Calculado(const TCalculoContainer& c, int codigo) {
  for (const auto& ev : c.FEventoCalculado)
    if (ev->CodigoEvento == codigo) return ev.get();
  return nullptr;
}
}  // namespace

bool TemValorProventoOuVantagem(TCalculoContainer& c) {
  const TDadosEvento* liquido = Calculado(c, 5021);
  double valor = liquido != nullptr ? liquido->Valor : 0.0;
  if (valor == 0) {
    if (const TDadosEvento* outro = Calculado(c, 5022)) valor = outro->Valor;
  }
  return valor > 0;
}

std::string EmiteEnvelope(TCalculoContainer& c, TnIntegrando integrando, bool temIntegracaoRescisaoNoDissidio) {
  if (integrando == tiRescisao || integrando == tiResilicao || integrando == tiIntermitente) return "0";
  if (c.FCodigoTipoCalc == tncfDecTerAdiant) {
    const TDadosEvento* ev = Calculado(c, 5020);
    return (ev != nullptr && ev->Valor > 0) || PegarValorOutrosEventos13(c) > 0 ? "1" : "0";
  }
  if (c.FCodigoTipoCalc == tncfFolhaCompl && temIntegracaoRescisaoNoDissidio) return "0";
  return TemValorProventoOuVantagem(c) ? "1" : "0";
}

void GravarFuncPerCalculoPgto(TCalculoContainer& c, const std::map<int, double>& valorParcelamento,
                              pl::TnDMConexao* con) {
  pl::TnDMConexao* conexao = con != nullptr ? con : pl::nDMConexao();
  pl::TCommandInsert bloco("FuncPerCalculoPgto",
                           "CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, DataPgto, ValorLiquido",
                           conexao != nullptr ? conexao->PegarTipoCon() : pl::TTipoCon::FireBird);
  auto* parc = c.FcurPeriodoCalculoParc.get();
  if (parc != nullptr && parc->Active() &&
      parc->Locate("CODIGOEMPRESA;CODIGOPERCALCULO", pl::Variant({c.FCodigoEmpresa, c.FCodigoPerCalc}))) {
    for (; !parc->Eof(); parc->Next()) {
      const int empresa = parc->FieldByName("CODIGOEMPRESA")->AsInteger();
      const int periodo = parc->FieldByName("CODIGOPERCALCULO")->AsInteger();
      if (empresa != c.FCodigoEmpresa || periodo != c.FCodigoPerCalc) break;
      const pl::TDateTime data = parc->FieldByName("DATAPGTO")->AsDateTime();
      const double valor = PegarValorParcela(valorParcelamento, data);
      if (valor < 0)
        throw pl::Exception(pl::Format(
            "Não será gerado o Pagamento Parcial pois há parcelas com o valor negativo. \r\nEmpresa: %s "
            "\r\nPeríodo Cálculo: %s \r\nContrato Empregado: %s\r\nData Parcela: %s",
            {std::to_string(empresa), std::to_string(periodo), std::to_string(c.FCodigoFuncContr),
             pl::DateToStr(data)}));
      if (valor > 0)
        bloco.AddValues({empresa, c.FCodigoFuncContr, periodo, pl::Variant::FromDate(pl::DateOf(data)), valor});
    }
  }
  GravarBlocoCommandInsert(bloco, con);
}

bool PularFuncPerCalculo(const TCalculoContainer& c, TnIntegrando integrando) {
  const int tipo = c.FCodigoTipoCalc;
  return c.FEmpresaTemProcessos && c.FCalculoComProcessos &&
         (integrando == tiNenhum || integrando == tiRescisao || integrando == tiIntermitente) &&
         (tipo == 1 || tipo == 5 || tipo == 6 || tipo == 7 || tipo == 21);
}

namespace {
bool Aberto(const pl::TnClientDataSet* ds) { return ds != nullptr && ds->Active() && !ds->IsEmpty(); }

pl::Variant Data(const pl::TnClientDataSet& ds, const char* campo) {
  const auto* f = ds.FieldByName(campo);
  return f->IsNull() ? pl::Variant::Null() : pl::Variant::FromDate(pl::DateOf(f->AsDateTime()));
}

// Row of the employee's history in force at the date (the last one starting
// on or before it); false when the employee has none.
bool PosicionarHistorico(pl::TnClientDataSet& ds, const char* campoData, int empresa, int contrato,
                         pl::TDateTime data) {
  if (ds.GetIndexFieldNames().empty() && ds.GetIndexName().empty())
    ds.SetIndexFieldNames(std::string("CODIGOEMPRESA;CODIGOFUNCCONTR;") + campoData);
  if (!ds.GotoKeyAproximado(pl::gkaMEIG, {empresa, contrato, pl::Variant::FromDate(pl::DateOf(data))})) return false;
  return !ds.Eof() && ds.FieldByName("CODIGOEMPRESA")->AsInteger() == empresa &&
         ds.FieldByName("CODIGOFUNCCONTR")->AsInteger() == contrato;
}
}  // namespace

std::vector<TColunaFuncPerCalculo> MontarFuncPerCalculo(TCalculoContainer& c, TnIntegrando integrando,
                                                        bool temIntegracaoRescisaoNoDissidio, int codigoUsuario,
                                                        pl::TDateTime dataHora) {
  const pl::Variant nulo = pl::Variant::Null();
  auto data = [&](const std::unique_ptr<pl::TnClientDataSet>& ds, const char* campo) {
    return Aberto(ds.get()) && !ds->Eof() ? Data(*ds, campo) : nulo;
  };
  auto historico = [&](const std::unique_ptr<pl::TnClientDataSet>& ds, const char* campo) {
    return Aberto(ds.get()) && PosicionarHistorico(*ds, campo, c.FCodigoEmpresa, c.FCodigoFuncContr, c.FDataFinal)
               ? Data(*ds, campo)
               : nulo;
  };
  pl::Variant dataLocal = nulo;
  if (c.PeriodoEhComplementarParaFuncLocal())
    dataLocal = data(c.FcurFuncLocal, "DATATRANSF");
  else
    dataLocal = historico(c.FcurFuncLocal, "DATATRANSF");
  const int tipo = c.FCodigoTipoCalc;
  const bool semImp = tipo >= 5 && tipo <= 7 && c.FTipoDctoCompl == 2;
  std::vector<TColunaFuncPerCalculo> r{
      {"CODIGOEMPRESA", c.FCodigoEmpresa},
      {"CODIGOFUNCCONTR", c.FCodigoFuncContr},
      {"CODIGOPERCALCULO", c.FCodigoPerCalc},
      {"DATACARGO", data(c.FcurFuncCargo, "DATAINICIAL")},
      {"DATAESCALA", historico(c.FcurFuncEscala, "DATAINICIAL")},
      {"DATALOCAL", dataLocal},
      {"DATASALARIO", data(c.FcurFuncSalario, "DATAINICIAL")},
      {"DATAPGTOFOLHA", pl::Variant::FromDate(pl::DateOf(c.FDataPgto))},
      {"SEQCALCULO", static_cast<long long>(c.FSeqCalculo)},
      {"CODIGOEMPRESAIMP", semImp ? nulo : pl::Variant(c.FCodigoEmpresa)},
      {"CODIGOPERCALCIMP", semImp ? nulo : pl::Variant(c.FCodigoPerCalc)},
      {"EMITEENVEL", pl::Variant(EmiteEnvelope(c, integrando, temIntegracaoRescisaoNoDissidio))},
      {"CODIGOUSUARIO", codigoUsuario},
      {"DATAHORALCTO", pl::Variant::FromDate(dataHora)},
  };
  const bool temSind = Aberto(c.curSindicato.get()) && !c.curSindicato->Eof() &&
                       !c.curSindicato->FieldByName("CODIGOSIND")->IsNull();
  r.push_back({"CODIGOSIND", temSind ? pl::Variant(c.curSindicato->FieldByName("CODIGOSIND")->AsInteger()) : nulo});
  for (const char* campo : {"DATASINDCONVENCAO", "DATASINDCONTRIB1", "DATASINDCONTRIB2", "DATASINDCONTRIB3",
                            "DATASINDCONTRIB4", "DATASINDCONTRIB5", "DATASINDCONTRIB6"})
    r.push_back({campo, temSind ? Data(*c.curSindicato, campo) : nulo});
  r.push_back({"DATAFUNCSINDICATO", data(c.FcurFuncionario, "DATAFUNCSINDICATO")});
  r.push_back({"DATAESCALAVALETRANSP", historico(c.FcurFuncEscalaValeTransp, "DATAINICIAL")});
  r.push_back({"INDMV", static_cast<int>(c.FIndicadorINSS)});
  r.push_back({"GERARESOCIAL", 0});
  r.push_back({"SEQFUNCSALARIO", Aberto(c.FcurFuncSalario.get()) && !c.FcurFuncSalario->Eof()
                                     ? pl::Variant(c.FcurFuncSalario->FieldByName("SEQ")->AsInteger())
                                     : nulo});
  return r;
}

void GravarFuncPerCalculo(TCalculoContainer& c, TnIntegrando integrando, bool temIntegracaoRescisaoNoDissidio,
                          int codigoUsuario, pl::TDateTime dataHora, pl::TnDMConexao* con) {
  if (PularFuncPerCalculo(c, integrando)) return;
  const auto colunas = MontarFuncPerCalculo(c, integrando, temIntegracaoRescisaoNoDissidio, codigoUsuario, dataHora);
  std::string nomes;
  std::vector<pl::Variant> valores;
  for (const auto& col : colunas) {
    nomes += (nomes.empty() ? "" : ", ") + col.nome;
    valores.push_back(col.valor);
  }
  pl::TnDMConexao* conexao = con != nullptr ? con : pl::nDMConexao();
  pl::TCommandInsert bloco("FUNCPERCALCULO", nomes,
                           conexao != nullptr ? conexao->PegarTipoCon() : pl::TTipoCon::FireBird);
  bloco.AddValues(valores);
  try {
    GravarBlocoCommandInsert(bloco, con);
  } catch (const std::exception& e) {
    std::string lista;
    for (const auto& col : colunas)
      lista += col.nome + " = " + (col.valor.IsNull() ? std::string("null") : col.valor.AsString()) + "\r\n";
    throw pl::Exception(std::string(e.what()) + "\r\n" + lista);
  }
}
