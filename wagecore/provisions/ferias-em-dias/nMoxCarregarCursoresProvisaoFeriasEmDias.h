#pragma once
// Loads, for the employee the container is processing and one
// establishment, every cursor the vacation provision in days reads. The
// cursors are created on the first load that needs them and refreshed on
// later ones; the calculated-apportionment and provision cursors live in the
// container.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/ClientDataSet.h"
#include "wagecore/provisions/ferias-em-dias/nMoxLeituraGrupoProvisaoFeriasEmDias.h"

class TCalculoContainer;

class TnMoxCarregarCursoresProvisaoFeriasEmDias {
 public:
  explicit TnMoxCarregarCursoresProvisaoFeriasEmDias(TCalculoContainer& container);
  ~TnMoxCarregarCursoresProvisaoFeriasEmDias();
  TnMoxCarregarCursoresProvisaoFeriasEmDias(const TnMoxCarregarCursoresProvisaoFeriasEmDias&) = delete;
  TnMoxCarregarCursoresProvisaoFeriasEmDias& operator=(const TnMoxCarregarCursoresProvisaoFeriasEmDias&) = delete;

  // Loads every cursor for the container's employee and `codigoEstab`, in
  // the order the later loads rely on.
  void AtualizarCursores(int codigoEstab);
  // The branch the employee left during the competence (CODIGOESTABOLD of
  // CurFuncLocal), else the establishment given to AtualizarCursores.
  int UsarEstabOuEstabOld() const;
  // Within one run, where the company's revenue and its processes are not
  // written: those two cursors are read again only when the company or the
  // competence changes.
  void SetReceitaEProcessosPorCompetencia(bool valor) { FReceitaEProcessosPorCompetencia = valor; }
  // The IDCALCULO of the group in hand (0: none), when the loader serves one
  // group of a run: the cursors of the employee's own rows are then read
  // once for the group's contracts.
  void SetIdGrupo(std::function<int()> idGrupo) { FLeituraGrupo.SetIdGrupo(std::move(idGrupo)); }

  pl::TnClientDataSet* CurCalculoRateio() const;
  pl::TnClientDataSet* CurProvisao() const;
  pl::TnClientDataSet* CurProvisaoFeriasPagas() const { return FCurProvisaoFeriasPagas.get(); }
  pl::TnClientDataSet* CurReciboFeriasComPgtoUmTercoPosterior() const {
    return FCurReciboFeriasComPgtoUmTercoPosterior.get();
  }
  pl::TnClientDataSet* CurReciboFeriasFechamento() const { return FCurReciboFeriasFechamento.get(); }
  pl::TnClientDataSet* CurReciboFeriasPagasAnt() const { return FCurReciboFeriasPagasAnt.get(); }
  pl::TnClientDataSet* CurDiasFaltasAcumuladas() const { return FCurDiasFaltasAcumuladas.get(); }
  pl::TnClientDataSet* CurDiasLicencaRemunerada() const { return FCurDiasLicencaRemunerada.get(); }
  pl::TnClientDataSet* CurDiasAfastamento() const { return FCurDiasAfastamento.get(); }
  pl::TnClientDataSet* CurFuncLocal() const { return FCurFuncLocal.get(); }
  pl::TnClientDataSet* CurSaldoAnterior() const { return FCurSaldoAnterior.get(); }
  pl::TnClientDataSet* CurSaldoAnteriorSaidaTransferenciaFilial() const {
    return FCurSaldoAnteriorSaidaTransferenciaFilial.get();
  }
  pl::TnClientDataSet* CurTransferenciaFilialAnterior() const { return FCurTransferenciaFilialAnterior.get(); }
  pl::TnClientDataSet* CurStatusProvisao() const { return FCurStatusProvisao.get(); }
  pl::TnClientDataSet* CurSindicatoConvencao() const { return FCurSindicatoConvencao.get(); }
  pl::TnClientDataSet* CurInssReceita() const { return FCurInssReceita.get(); }
  pl::TnClientDataSet* CurProcessoAdmJud() const { return FCurProcessoAdmJud.get(); }
  pl::TnClientDataSet* CurRescisaoComplementar() const { return FCurRescisaoComplementar.get(); }
  // The complementary termination's rows of the employee in hand, or, when
  // it has none, those of the collective-agreement complementary one.
  pl::TnClientDataSet* CurCalculoRateioRescCompl() const { return FCalculoRateioRescComplUsado; }
  pl::TnClientDataSet* CurListaDadosRateioOutraEmpresaRescCompl() const {
    return FListaDadosRateioOutraEmpresaRescComplUsado;
  }
  pl::TnClientDataSet* CurCloneEventoBase() const { return FCurCloneEventoBase.get(); }
  pl::TnClientDataSet* CurCloneProvisao() const { return FCurCloneProvisao.get(); }
  pl::TnClientDataSet* CurFeriasEventoRescNormal() const { return FCurFeriasEventoRescNormal.get(); }
  pl::TnClientDataSet* CurINSSPatronalEsocialCP() const { return FCurINSSPatronalEsocialCP.get(); }

 private:
  void CarregarCursorCalculoRateio();
  void CarregarCursorReciboFeriasPagasAnt();
  void CarregarCursorDiasFaltasAcumuladas();
  void CarregarCursorDiasLicencaRemunerada();
  void CarregarCursorDiasAfastamento();
  void CarregarCursorFuncLocal();
  void CarregarCursorSaldoAnterior();
  void CarregarCursorSaldoAnteriorSaidaTransferenciaFilial();
  void CarregarCursorTransferenciaFilialAnterior();
  void CarregarComoSaldoAnterior(std::unique_ptr<pl::TnClientDataSet>& cursor, const std::string& sql);
  void CarregarCursorStatusProvisao();
  void CarregarCursorInssReceita();
  void CarregarCursorProcessoAdmJud();
  void CarregarCursorRescisaoComplementar();
  void CarregarCursorCursorReciboFeriasFechamento();
  void CarregarCursorListaDadosRateioOutraEmpresaRescCompl();
  void CarregarCursorListaDadosRateioOutraEmpresaRescComplDissidio();
  void CarregarCursorCalculoRateioRescCompl();
  void CarregarCursorCalculoRateioRescComplDissidio();
  void CarregarCursorFeriasEventoRescNormal();
  void CarregarCursorProvisao();
  void CarregarCursorProvisaoFeriasPagas();
  void CarregarCursorReciboFeriasComPgtoUmTercoPosterior();
  void CarregarCursorSindicatoConvencao();
  void CarregarCursorCloneEventoBase();
  void CarregarCursorCloneProvisao();
  void CarregarCursorINSSPatronalEsocialCP();

  int FCodigoEstab = 0;
  TCalculoContainer& FContainer;
  TnMoxLeituraGrupoProvisaoFeriasEmDias FLeituraGrupo;
  // The statement the container's apportionment cursor was last opened with
  // by this loader; another text (another employee's filter) opens it anew.
  std::string FSQLCalculoRateio;
  // The provision cursor the clone was made over.
  const pl::TnClientDataSet* FOrigemCloneProvisao = nullptr;

  std::unique_ptr<pl::TnClientDataSet> FCurProvisaoFeriasPagas;
  std::unique_ptr<pl::TnClientDataSet> FCurReciboFeriasComPgtoUmTercoPosterior;
  std::unique_ptr<pl::TnClientDataSet> FCurReciboFeriasFechamento;
  std::unique_ptr<pl::TnClientDataSet> FCurReciboFeriasPagasAnt;
  std::unique_ptr<pl::TnClientDataSet> FCurDiasFaltasAcumuladas;
  std::unique_ptr<pl::TnClientDataSet> FCurDiasLicencaRemunerada;
  std::unique_ptr<pl::TnClientDataSet> FCurDiasAfastamento;
  std::unique_ptr<pl::TnClientDataSet> FCurFuncLocal;
  std::unique_ptr<pl::TnClientDataSet> FCurSaldoAnterior;
  std::unique_ptr<pl::TnClientDataSet> FCurSaldoAnteriorSaidaTransferenciaFilial;
  std::unique_ptr<pl::TnClientDataSet> FCurTransferenciaFilialAnterior;
  std::unique_ptr<pl::TnClientDataSet> FCurStatusProvisao;
  std::unique_ptr<pl::TnClientDataSet> FCurSindicatoConvencao;
  std::unique_ptr<pl::TnClientDataSet> FCurInssReceita;
  std::unique_ptr<pl::TnClientDataSet> FCurProcessoAdmJud;
  bool FReceitaEProcessosPorCompetencia = false;
  // The values the two cursors above were last read with.
  std::vector<pl::Variant> FValoresInssReceita;
  std::vector<pl::Variant> FValoresProcessoAdmJud;
  std::unique_ptr<pl::TnClientDataSet> FCurRescisaoComplementar;
  // One cursor per statement, each run again for the next employee.
  std::unique_ptr<pl::TnClientDataSet> FCurCalculoRateioRescCompl;
  std::unique_ptr<pl::TnClientDataSet> FCurCalculoRateioRescComplDissidio;
  std::unique_ptr<pl::TnClientDataSet> FCurListaDadosRateioOutraEmpresaRescCompl;
  std::unique_ptr<pl::TnClientDataSet> FCurListaDadosRateioOutraEmpresaRescComplDissidio;
  pl::TnClientDataSet* FCalculoRateioRescComplUsado = nullptr;
  pl::TnClientDataSet* FListaDadosRateioOutraEmpresaRescComplUsado = nullptr;
  std::unique_ptr<pl::TnClientDataSet> FCurCloneEventoBase;
  std::unique_ptr<pl::TnClientDataSet> FCurCloneProvisao;
  std::unique_ptr<pl::TnClientDataSet> FCurFeriasEventoRescNormal;
  std::unique_ptr<pl::TnClientDataSet> FCurINSSPatronalEsocialCP;
};
