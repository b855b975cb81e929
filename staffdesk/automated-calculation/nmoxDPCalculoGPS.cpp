// The GPS step of the automated run ("TnmoxDPCalculoGPS"): the company GPS
// debit generation of every establishment of each company of the run, its
// outcome recorded per company. A company is concluded only when the period
// holds its GPS debits; a failure is its error, a period left without debits
// its warning.
#include <span>
#include <string>
#include <vector>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/DM.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/automated-calculation/EmpresasEtapa.h"

namespace staffdesk {

#define PL_ITEM(a) {.Alias = a, .Caption = a}

class TnmoxDPCalculoGPS : public pl::TnDMDovodOroza {
 public:
  std::span<const pl::ParamItemDef> FormParams() const override { return Form; }
  void DataModuleCreate() override {
    pl::TnDMDovodOroza::DataModuleCreate();
    FVisualDinamico = true;
    SetMsgTreeExibir(true);
  }

  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    const pl::TDateTime inicio = pl::DateOf(pl::StrToDateTime(pl::Trim(Param("pDataInicial"))));
    const pl::TDateTime fim = pl::DateOf(pl::StrToDateTime(pl::Trim(Param("pDataFinal"))));
    pl::TnMoxCalcAutoEtapaEmp& c = pl::ControleCalcAutoEtapaEmp();
    const std::vector<int> empresas =
        EmpresasDaEtapa(pl::StrToIntDef(pl::Trim(Param("pCodigoGrupoProc")), 0), Param("pCodigoEmpresa"), pl::tCalculoGPS);
    for (int empresa : empresas) {
      c.AtualizarStatusEtapaConfig(empresa, pl::tCalculoGPS, pl::tsecaProcessando, "");
      std::string erro;
      try {
        auto estabs = pl::ExecutarSQL(
            "SELECT CODIGOESTAB FROM ESTAB WHERE CODIGOEMPRESA = :E AND (DATAINICIOATIV IS NULL OR DATAINICIOATIV <= :F) "
            "AND (DATAENCERATIV IS NULL OR DATAENCERATIV >= :I) ORDER BY CODIGOESTAB",
            pl::VarArrayOf({empresa, pl::Variant::FromDate(fim), pl::Variant::FromDate(inicio)}));
        for (estabs->First(); !estabs->Eof(); estabs->Next()) GerarEstab(empresa, estabs->Fields(0)->AsInteger(), inicio, fim);
      } catch (const std::exception& e) {
        erro = e.what();
      }
      const int debitos =
          pl::ExecutarSQL("SELECT COUNT(*) FROM DEBITOGPS WHERE CODIGOEMPRESA = :E AND DATALCTOCTR BETWEEN :I AND :F",
                          pl::VarArrayOf({empresa, pl::Variant::FromDate(inicio), pl::Variant::FromDate(fim)}))
              ->Fields(0)
              ->AsInteger();
      RegistrarDesfechoEtapa(*this, pl::tCalculoGPS, empresa, erro, debitos, "Nenhum débito GPS gravado no período.",
                             std::to_string(debitos) + " débito(s) GPS gravado(s).", TConclusaoEtapa::SemRebaixar);
    }
  }

 private:
  // The company GPS debit generation of one establishment, its notices in
  // this screen's tree.
  void GerarEstab(int empresa, int estab, pl::TDateTime inicio, pl::TDateTime fim) {
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPGerarDebitoGPSEmpresa");
    try {
      auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
      if (tela == nullptr) throw pl::Exception("A classe TnMoxDPGerarDebitoGPSEmpresa não é uma tela de parâmetros.");
      tela->SetMsgTreeExibir(true);
      tela->SetMsgTreeLista(GetMsgTreeLista());
      tela->Item("pCodigoEmpresa").SetAsInteger(empresa);
      tela->Item("pCodigoEstab").SetAsInteger(estab);
      tela->Item("pDataInicial").SetAsDate(inicio);
      tela->Item("pDataFinal").SetAsDate(fim);
      tela->Item("pTipoGPS1").SetAsString(pl::Trim(Param("pTipoGPS1")));
      tela->Item("pGPSRecebIndiv").SetAsString(pl::Trim(Param("pGPSRecebIndiv")));
      tela->Item("pCompProdRural").SetAsString(pl::Trim(Param("pCompProdRural")));
      tela->Executar();
    } catch (...) {
      pl::DestruirDMDefinitivo(dm);
      throw;
    }
    pl::DestruirDMDefinitivo(dm);
  }

  static constexpr pl::ParamItemDef Form[] = {
      PL_ITEM("pDataInicial"),  PL_ITEM("pDataFinal"),     PL_ITEM("pCalcular"),        PL_ITEM("pTipoGPS1"),
      PL_ITEM("pGPSRecebIndiv"), PL_ITEM("pCompProdRural"), PL_ITEM("pImprimir"),       PL_ITEM("pCodigoGrupoProc"),
      PL_ITEM("pCodigoEmpresa"), PL_ITEM("CodigoConfig")};
};

#undef PL_ITEM

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPCalculoGPS);
