#pragma once
// Twelfths of vacation the employee acquired up to a date by the union's
// rules (or days, for contract types that count vacation by days), after the
// months on leave and the military-service days are taken off.
#include <memory>

#include "platform/core/DateUtils.h"

class TCalculoContainer;

class ICalcularAvosUtil {
 public:
  virtual ~ICalcularAvosUtil() = default;
  virtual std::shared_ptr<ICalcularAvosUtil> SetContainer(TCalculoContainer* container) = 0;
  // The date up to which twelfths are counted.
  virtual std::shared_ptr<ICalcularAvosUtil> SetDataInicialFerias(pl::TDateTime dataInicialFerias) = 0;
  // Absence days taken off when counting by days.
  virtual std::shared_ptr<ICalcularAvosUtil> SetDiasFaltas(int diasFaltas) = 0;
  virtual std::shared_ptr<ICalcularAvosUtil> SetDiasServicoMilitar(int diasServicoMilitar) = 0;
  // Caps the result at 12.
  virtual std::shared_ptr<ICalcularAvosUtil> SetTruncar(bool truncar) = 0;
  // Months on leave already known; 0 lets Processar count them.
  virtual std::shared_ptr<ICalcularAvosUtil> SetDiasMesesAfastado(int diasMesesAfastado) = 0;
  virtual int Processar() = 0;
  virtual int CalcularAvosFeriasPassandoMesesAfastados(int mesesAfastado) = 0;
};

class TnMoxCalcularAvosProvisaoFeriasEmDiasUtil
    : public ICalcularAvosUtil,
      public std::enable_shared_from_this<TnMoxCalcularAvosProvisaoFeriasEmDiasUtil> {
 public:
  static std::shared_ptr<ICalcularAvosUtil> New();

  std::shared_ptr<ICalcularAvosUtil> SetContainer(TCalculoContainer* container) override;
  std::shared_ptr<ICalcularAvosUtil> SetDataInicialFerias(pl::TDateTime dataInicialFerias) override;
  std::shared_ptr<ICalcularAvosUtil> SetDiasFaltas(int diasFaltas) override;
  std::shared_ptr<ICalcularAvosUtil> SetDiasServicoMilitar(int diasServicoMilitar) override;
  std::shared_ptr<ICalcularAvosUtil> SetTruncar(bool truncar) override;
  std::shared_ptr<ICalcularAvosUtil> SetDiasMesesAfastado(int diasMesesAfastado) override;
  int Processar() override;
  // The counting step; moves FDataInicialFerias back by the military-service
  // days unless it counts by days.
  int CalcularAvosFeriasPassandoMesesAfastados(int mesesAfastado) override;

 private:
  TCalculoContainer* FContainer = nullptr;  // not owned
  pl::TDateTime FDataInicialFerias = 0;
  int FDiasFaltas = 0;
  int FDiasServicoMilitar = 0;
  bool FTruncar = false;
  int FDiasMesesAfastado = 0;
};
