// A trainer tells the record through PracticeRecord, never by its store.
#include "record/progress.h"
